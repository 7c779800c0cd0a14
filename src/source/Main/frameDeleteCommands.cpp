#include "source/Main/frameDeleteCommands.h"

#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "source/Main/FrameDeleteServices.h"
#include "source/Main/frameCurrentModule.h"
#include "source/Main/frameDelete.h"
#include "source/Main/frameSelectTool.h"
#include "source/terrain/dem/DemServices.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/tin/tinrecord.h"

namespace {

constexpr int kDeleteCommand = 10016;
constexpr int kDeleteAllCommand = 10548;
constexpr int kDeleteMacroCommand = 40023;
constexpr int kSelectMonitoringGageTool = 40083;

using zyl::CommandTailStep;

bool DeleteSelectionWithContours(int) {
    frameDeleteSelection();
    if (tinrecord *tin = tnGetActiveTin())
        tnFreeTinContours(tin);
    return true;
}

bool DemCellsSelected() {
    DemElevationRange range;
    return dmGetSelectedElevationRange(range);
}

bool GridHasCellsOrGagesExist() {
    const fdgridrecord *grid = fdGetActiveGrid();
    return (grid && grid->ncellsx > 0 && grid->ncellsy > 0) || gaGetGageCount() > 0;
}

// Edit > Delete follows what the current module can delete.
void UpdateDeleteSelection(int, zyl::CCmdUI &ui) {
    FrameDeleteServices &data = frameProgramDeleteServices();
    const bool objectsSelected = data.ActiveCoverageHasSelection() ||
                                 data.AnyLineVertexSelected() || data.AnyLineSelected() ||
                                 data.AnyShapeSelected() || data.AnyTextSelected();
    switch (frameGetCurrentModule()) {
    case 0:
    case 1:
        ui.Enable((data.TinActive() &&
                   (data.SelectedVertexCount() > 0 || data.SelectedTriangleCount() > 0)) ||
                  objectsSelected || DemCellsSelected());
        break;
    case 2:
        ui.Enable(objectsSelected);
        break;
    case 3:
        ui.Enable(data.SelectedVertexCount() > 0 || data.SelectedDiversionCount() > 0 ||
                  data.SelectedBasinCount() > 0);
        break;
    case 4:
        break;
    case 6:
        ui.Enable(GridHasCellsOrGagesExist() && frameGetCurrentTool() == kSelectMonitoringGageTool);
        break;
    default:
        ui.Enable(false);
        break;
    }
}

} // namespace

void RegisterDeleteCommands(zyl::CommandRouter &router) {
    const std::vector<CommandTailStep> deleteTail{
        {CommandTailStep::DisplayGroup, 0}, {CommandTailStep::Modified}, {CommandTailStep::Redraw}};
    router.on(kDeleteCommand, DeleteSelectionWithContours)
        .update(UpdateDeleteSelection)
        .tail(deleteTail);
    router.on(kDeleteMacroCommand, DeleteSelectionWithContours).tail(deleteTail);
    router
        .on(kDeleteAllCommand,
            [](int) {
                frameDeleteAll();
                return true;
            })
        .tail({{CommandTailStep::DisplayGroup, 0},
               {CommandTailStep::Redraw},
               {CommandTailStep::Modified}});
}
