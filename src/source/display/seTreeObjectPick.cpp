#include "source/display/seTreeObjectPick.h"

#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/tiEditModelParameters.h"
#include "source/Main/frameCurrentModule.h"
#include "source/Main/frameSelectTool.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/seHydrographSelection.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seTreeSelection.h"
#include "source/properties/peDragSelectedObjects.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnTreeIcons.h"

namespace {

constexpr int kSeTerrainModule = 0;
constexpr int kSeDrainageModule = 1;
constexpr int kSeMapModule = 2;
constexpr int kSeTreeModule = 3;

constexpr int kSeToolSelectFeaturePoint = 3;
constexpr int kSeToolSelectFeaturePolygon = 10;
constexpr int kSeToolSelectVertex = 12;
constexpr int kSeToolSelectDrainageBasin = 22;
constexpr int kSeToolSelectTreeOutlet = 27;
constexpr int kSeToolSelectTreeBasin = 28;
constexpr int kSeToolSelectTreeDiversion = 29;

// Writes the tool state only when the module has a tool (-1 for none) and
// it differs; then edits the parameters or hands the click to the drag.
void SeFollowUpPick(int a_tool, const Pt2i &a_click, bool a_open) {
    if (a_tool >= 0 && frameGetToolState() != a_tool)
        frameSetToolState(a_tool);
    if (a_open)
        tiEditModelParameters();
    else
        peDragSelectedObjects(a_click, 0);
}

} // namespace

void seOnBasinPicked(DrainageUnit *, const Pt2i &a_click, bool a_open) {
    int tool = -1;
    switch (frameGetCurrentModule()) {
    case kSeDrainageModule:
        tool = kSeToolSelectDrainageBasin;
        break;
    case kSeMapModule:
        tool = kSeToolSelectFeaturePolygon;
        break;
    case kSeTreeModule:
        tool = kSeToolSelectTreeBasin;
        break;
    default:
        break;
    }
    SeFollowUpPick(tool, a_click, a_open);
}

void seOnOutletPicked(Terminus *, const Pt2i &a_click, bool a_open) {
    int tool = -1;
    switch (frameGetCurrentModule()) {
    case kSeTerrainModule:
    case kSeDrainageModule:
        tool = tnGetActiveTin() ? kSeToolSelectVertex : kSeToolSelectFeaturePoint;
        break;
    case kSeMapModule:
        tool = kSeToolSelectFeaturePoint;
        break;
    case kSeTreeModule:
        tool = kSeToolSelectTreeOutlet;
        break;
    default:
        break;
    }
    SeFollowUpPick(tool, a_click, a_open);
}

void seOnDiversionPicked(diversionrec *, const Pt2i &a_click, bool a_open) {
    SeFollowUpPick(frameGetCurrentModule() == kSeTreeModule ? kSeToolSelectTreeDiversion : -1,
                   a_click, a_open);
}

int sePickTreeObject(const Pt2i &a_click, bool a_doubleClick) {
    if (!dpGetDrawModeFlags())
        return 0;
    const bool edit = a_doubleClick || tiModelParameterWindowOpen();
    const bool remove = !a_doubleClick;
    if (Terminus *outlet = nullptr; sePickTreeOutlet(outlet, a_click, remove)) {
        seOnOutletPicked(outlet, a_click, edit);
        return 1;
    }
    if (DrainageUnit *basin = nullptr; sePickTreeBasin(basin, a_click, remove)) {
        seOnBasinPicked(basin, a_click, edit);
        return 1;
    }
    if (diversionrec *diversion = nullptr; sePickDiversion(diversion, a_click, remove)) {
        seOnDiversionPicked(diversion, a_click, edit);
        return 1;
    }
    HydroTree *tree = tiGetActiveTree();
    if (!g_displayhydroicons || !tree)
        return 0;
    if (Terminus *outlet = nullptr; sePickOutletHydrograph(outlet, a_click, remove) ||
                                    sePickOutletHydrograph2(outlet, a_click, remove)) {
        seShowHydrographSelection(edit);
        return 1;
    }
    if (DrainageUnit *basin = tnFindBasinHydrographIcon(&tree->root, a_click))
        seToggleBasinHydrograph(basin, remove);
    else if (diversionrec *diversion = tnFindDiversionHydrographIcon(&tree->root, a_click))
        seToggleDiversionHydrograph(diversion, remove);
    else
        return 0;
    dpSetRedrawNeeded();
    seShowHydrographSelection(edit);
    return 1;
}
