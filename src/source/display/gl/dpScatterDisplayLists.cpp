#include "source/display/gl/dpScatterDisplayLists.h"

#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/dpScatterDrawing.h"
#include "source/scatter/gl/inCopyFunctionList.h"
#include "source/scatter/scContourSettings.h"
#include "source/scatter/scDisplaySwitches.h"
#include "source/scatter/scatterrec.h"

#include <functional>

namespace {

// A list drawing every shown scatter set while scatter sets exist and its
// switch is on.
grDisplayCallback dpScatterSetsList(const std::string &name, const std::function<bool()> &on,
                                    const std::function<void(const scatterrec &)> &draw) {
    return [name, on, draw](long) {
        dpRunNamedList(name, scScatterSetList && on(), [&] {
            for (const scatterrec *set = scScatterSetList; set; set = set->next)
                if (set->visible)
                    draw(*set);
        });
        return 0;
    };
}

// The text list of one of the label attributes, its font current first.
grDisplayCallback dpScatterLabelList(const std::string &name, zyl::displayattribute &attribute,
                                     void (*drawLabels)(const scatterrec &,
                                                        zyl::displayattribute &)) {
    return dpWithAttributeFirst(attribute, dpScatterSetsList(
                                               name, [&attribute] { return attribute.on; },
                                               [&attribute, drawLabels](const scatterrec &set) {
                                                   drawLabels(set, attribute);
                                               }));
}

int dpScatterContoursCallback(long) {
    const scatterrec *active = scActiveScatterSet;
    dpRunNamedList("ScatterContours", active && active->visible && scContourSettings().showContours,
                   [active] { inCopyFunctionList(scContourSettings(), *active); });
    return 0;
}

} // namespace

const std::vector<std::pair<std::string, grDisplayCallback>> &dpScatterDisplayCallbacks() {
    static const std::vector<std::pair<std::string, grDisplayCallback>> callbacks = {
        {"ScatDataVertexScalars",
         dpScatterLabelList("ScatDataVertexScalars", scGetDisplaySwitches().pointValues,
                            dpDrawScatterValues)},
        {"ScatterData", dpScatterSetsList(
                            "ScatterData", [] { return scGetDisplaySwitches().pointSymbols; },
                            [](const scatterrec &set) {
                                dpDrawScatterPoints(set.symbol, set.size, set.color, set);
                            })},
        {"ScatDataVertexNums",
         dpScatterLabelList("ScatDataVertexNums", scGetDisplaySwitches().pointNumbers,
                            dpDrawScatterPointIds)},
        {"ScatterContours", dpScatterContoursCallback},
    };
    return callbacks;
}
