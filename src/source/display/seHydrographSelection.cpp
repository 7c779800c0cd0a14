#include "source/display/seHydrographSelection.h"

#include "shared/plot/EPlotHydrograph.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Main/frameCurrentModule.h"
#include "source/Main/frameSelectTool.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tnTreeIcons.h"

#include <vector>

namespace {

constexpr int kSeHydrologicModelingModule = 3;
constexpr int kSeSelectTreeHydrographTool = 30;

bool SePickOutletHydrographIcon(Terminus *&a_outlet, const Pt2i &a_click, bool a_remove,
                                bool a_second) {
    HydroTree *tree = tiGetActiveTree();
    Terminus *found = tree ? tnFindOutletHydrographIcon(&tree->root, a_click, a_second) : nullptr;
    if (!found)
        return false;
    a_outlet = found;
    seToggleOutletHydrograph(found, a_second, a_remove);
    dpSetRedrawNeeded();
    return true;
}

} // namespace

void seShowHydrographSelection(bool a_openPlot) {
    if (frameGetCurrentModule() == kSeHydrologicModelingModule &&
        frameGetToolState() != kSeSelectTreeHydrographTool)
        frameSetToolState(kSeSelectTreeHydrographTool);
    if (a_openPlot)
        EPlotHydrographOpenNew();
}

bool sePickOutletHydrograph(Terminus *&a_outlet, const Pt2i &a_click, bool a_remove) {
    return SePickOutletHydrographIcon(a_outlet, a_click, a_remove, false);
}

bool sePickOutletHydrograph2(Terminus *&a_outlet, const Pt2i &a_click, bool a_remove) {
    return SePickOutletHydrographIcon(a_outlet, a_click, a_remove, true);
}

void seSelectAllHydrographs() {
    const HydroTree *tree = tiGetActiveTree();
    if (!tree)
        return;
    std::vector<diversionrec *> diversions;
    for (const auto &outlet : tree->outlets) {
        for (const auto &basin : outlet->basins)
            if (basin->hydrograph.present)
                seToggleBasinHydrograph(basin.get(), false);
        for (const bool second : {false, true})
            if (outlet->hydrographs[second ? 1 : 0].present)
                seToggleOutletHydrograph(outlet.get(), second, false);
        tiGetOutletDiversions(*outlet, diversions);
        for (diversionrec *diversion : diversions)
            if (diversion->hydrograph.present)
                seToggleDiversionHydrograph(diversion, false);
    }
    dpSetRedrawNeeded();
}
