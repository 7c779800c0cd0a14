#pragma once

#include <vector>

class fdgridrecord;
namespace zyl {
class ETreeItem;
}

// A frame of the 2-D grid display. Holds only what the datasets use so far:
// its grid and its active index map.
struct fdgridframe {
    fdgridrecord *grid = nullptr;
    zyl::ETreeItem *activeIndexMap = nullptr;
};

// The current 2-D grid, or none.
extern fdgridrecord *fdCurrentGrid;

// The frames in their order.
std::vector<fdgridframe *> &fdGridFrameList();

// Makes the frame current (none keeps the current one) and answers the
// current frame; a default frame when none was ever made current.
fdgridframe *fdSetCurrentGridFrame(fdgridframe *frame);

// Marks the grid's cell contour and display data for rebuilding from its
// active scalar dataset.
void fdUpdateGridDisplayData(fdgridframe *frame, fdgridrecord *grid);
