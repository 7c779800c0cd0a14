#include "source/display/ui/seInstallSelectionBoxDrag.h"

#include "Shared1/mfc/controls/RubberBand.h"
#include "source/display/seDragSelectionBox.h"

void seInstallSelectionBoxDrag() {
    seDragSelectionBoxHook() = [](const Pt2i &start, Pt2i &corner1, Pt2i &corner2) {
        corner1 = start;
        corner2 = start;
        zyl::zyl_interacts::rubber_band::DragBox(corner1, corner2, false);
    };
}
