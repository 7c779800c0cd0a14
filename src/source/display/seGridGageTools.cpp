#include "source/display/seGridGageTools.h"

#include "shared/datasets/Gages.h"
#include "source/display/se2DGridSelection.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seGageSelection.h"
#include "source/display/seSelectionLists.h"

namespace {

enum seGridGageTool { kGridCellTool = 40, kGridRowTool = 41, kGridColumnTool = 42, kGageTool = 45 };
constexpr int kShiftKeyFlag = 4, kCtrlKeyFlag = 8;

struct GridToolActions {
    void (*pick)(const Pt2i &);
    void (*box)(const Pt2i &, const Pt2i &);
    void (*line)(const Pt2i &);
};

void PickCellAllowingUnselect(const Pt2i &a_click) { sePick2DGridCell(a_click, true); }

const GridToolActions *GridActions(int a_toolState) {
    static const GridToolActions cell{PickCellAllowingUnselect, seBoxSelect2DGridCells,
                                      seLineSelect2DGridCells};
    static const GridToolActions row{sePick2DGridRow, seBoxSelect2DGridRows,
                                     seLineSelect2DGridRows};
    static const GridToolActions column{sePick2DGridColumn, seBoxSelect2DGridColumns,
                                        seLineSelect2DGridColumns};
    switch (a_toolState) {
    case kGridCellTool:
        return &cell;
    case kGridRowTool:
        return &row;
    case kGridColumnTool:
        return &column;
    default:
        return nullptr;
    }
}

void DragBox(const Pt2i &a_start, void (*a_select)(const Pt2i &, const Pt2i &)) {
    Pt2i corner1 = a_start, corner2 = a_start;
    if (const seSelectionBoxDrag &drag = seDragSelectionBoxHook())
        drag(a_start, corner1, corner2);
    a_select(corner1, corner2);
}

void GageToolButton(const Pt2i &a_point, bool a_shift, bool a_drag, gagerec *&a_dragGage) {
    const GageState &gages = gaGages();
    const GageSettings &shown = gages.settings;
    if (gages.gages.empty() || !(shown.showGages || shown.showVectors || shown.showNames)) {
        seBeepOnMiss();
        return;
    }
    if (a_drag) {
        bool found = false;
        seFindClosestMonitorGage(a_point, a_dragGage, found);
        if (found)
            return;
        a_dragGage = nullptr;
    }
    if (!a_shift)
        seUnselectGages();
    if (a_drag)
        DragBox(a_point, seBoxSelectGages);
    else
        sePickGage(a_point);
}

} // namespace

bool seGridGageToolLeftButton(int a_toolState, const Pt2i &a_point, int a_keyFlags, bool a_drag,
                              gagerec *&a_dragGage) {
    a_dragGage = nullptr;
    const bool shift = (a_keyFlags & kShiftKeyFlag) != 0;
    if (a_toolState == kGageTool) {
        GageToolButton(a_point, shift, a_drag, a_dragGage);
        return true;
    }
    const GridToolActions *actions = GridActions(a_toolState);
    if (!actions)
        return false;
    if (!shift)
        seUnselect2DGridCells();
    if (!a_drag)
        actions->pick(a_point);
    else if (a_keyFlags & kCtrlKeyFlag)
        actions->line(a_point);
    else
        DragBox(a_point, actions->box);
    return true;
}
