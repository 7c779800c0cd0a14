#include "source/Feature/DrainageOutlets.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/fline.h"

DrainageUpdateHooks &feDrainageUpdateHooks() {
    static DrainageUpdateHooks hooks;
    return hooks;
}

void feToggleOutletPoint(fpointrec *a_point) {
    if (!a_point || !a_point->node || !a_point->node->atts)
        return;
    int &type = a_point->node->atts->type;
    type = type == kOutletPointType ? 0 : kOutletPointType;
    feUpdateDrainageNodeAtts(a_point, a_point->coverage);
    feUpdateStreamOutlets(a_point->coverage);
    feUpdateDrainageUnitsToPolygons(a_point->coverage);
}

void feUpdateDrainageNodeAtts(fpointrec *a_point, zyl::coveragerec *a_coverage) {
    if (const auto &hook = feDrainageUpdateHooks().updateDrainageNodeAtts)
        hook(a_point, a_coverage);
}

void feUpdateStreamOutlets(zyl::coveragerec *a_coverage) {
    if (const auto &hook = feDrainageUpdateHooks().updateStreamOutlets)
        hook(a_coverage);
}

void feUpdateDrainageUnitsToPolygons(zyl::coveragerec *a_coverage) {
    if (const auto &hook = feDrainageUpdateHooks().updateDrainageUnitsToPolygons)
        hook(a_coverage);
}
