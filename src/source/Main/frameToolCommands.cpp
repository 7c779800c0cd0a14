#include "source/Main/frameToolCommands.h"

#include "source/ArcGIS/gisArcMap.h"
#include "source/Main/frameSelectTool.h"

namespace {

constexpr int kSelectArcGisFeaturesTool = 40332;
constexpr int kSelectGisShapesTool = 40333;

// Tools whose buttons stay enabled; 40084, 40085 and 40397 have no button and
// no tool state of their own.
constexpr int kDynamicToolCommands[] = {
    40042, 40061, 40073, 40074, 40075, 40076, 40078, 40079, 40080, 40081, 40082, 40083, 40084,
    40085, 40281, 40285, 40286, 40287, 40288, 40289, 40290, 40291, 40292, 40293, 40294, 40295,
    40296, 40297, 40298, 40299, 40300, 40331, 40372, 40373, 40376, 40397, 40399, 40401, 40487,
    40488, 40647, 40750, 40753, 40754, 40755, 40756, 40757, 41386, 41387, 41547};

bool SelectToolOfCommand(int id) {
    frameSelectTool(id);
    return true;
}

} // namespace

void RegisterToolCommands(zyl::CommandRouter &router,
                          const std::shared_ptr<const zyl::UpdateRuleContext> &context) {
    using zyl::MakeUpdateRule;
    using zyl::UpdateRuleKind;
    for (const int id : {40012, 40013, 40014})
        router.on(id, SelectToolOfCommand).update(MakeUpdateRule(UpdateRuleKind::U3, context));
    for (const int id : kDynamicToolCommands)
        router.on(id, SelectToolOfCommand).update(MakeUpdateRule(UpdateRuleKind::U4, context));
    // Only one of the two GIS selection tools works, by whether an ArcGIS map
    // is open.
    router.on(kSelectArcGisFeaturesTool, SelectToolOfCommand)
        .update(MakeUpdateRule(UpdateRuleKind::U4, context, 0, gisHasArcMap));
    router.on(kSelectGisShapesTool, SelectToolOfCommand)
        .update(MakeUpdateRule(UpdateRuleKind::U4, context, 0, [] { return !gisHasArcMap(); }));
}
