#pragma once

namespace zyl {
class ETreeItem;
}

// A frame of the 2-D grid display. Holds only what the datasets use so far:
// the active index map.
struct fdgridframe {
    zyl::ETreeItem *activeIndexMap = nullptr;
};

// Makes the frame current (none keeps the current one) and answers the
// current frame; a default frame when none was ever made current.
fdgridframe *fdSetCurrentGridFrame(fdgridframe *frame);
