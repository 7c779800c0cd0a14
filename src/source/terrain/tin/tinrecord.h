#pragma once

#include "source/terrain/tin/vertexset.h"

namespace zyl {
class ETreeItem;
}

// A TIN. Holds only what the datasets use so far: its id, item, vertices,
// the next TIN of the project and whether its contour data are current.
struct tinrecord {
    int id = 0;
    zyl::ETreeItem *treeitem = nullptr;
    vertexset vertices;
    tinrecord *next = nullptr;
    bool contourflag = false;
};

// The first TIN of the project, or none.
extern tinrecord *tnTinList;

// The active TIN, or none.
tinrecord *tnGetActiveTin();
void tnSetActiveTin(tinrecord *tin);
