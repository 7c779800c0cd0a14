#include "source/terrain/grid2d/TwoDGridActiveGridSelector.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/etree/ETreeItem.h"
#include "source/terrain/grid2d/fdGridFrames.h"

namespace TwoDGridActiveGridSelector {

EActiveGridSelector::EActiveGridSelector()
    : savedGrid(fdCurrentGrid), savedFrame(fdSetCurrentGridFrame(nullptr)) {
    for (fdgridframe *frame : fdGridFrameList()) {
        fdgridrecord *grid = frame->grid;
        if (!grid || grid->cells.empty() || !grid->visible || !grid->treeitem)
            continue;
        if (ProjectTree::IsItemSelected(grid->treeitem)) {
            fdSetCurrentGridFrame(frame);
            fdCurrentGrid = grid;
            return;
        }
    }
}

EActiveGridSelector::~EActiveGridSelector() {
    fdSetCurrentGridFrame(savedFrame);
    fdCurrentGrid = savedGrid;
}

} // namespace TwoDGridActiveGridSelector
