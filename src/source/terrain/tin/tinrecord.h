#pragma once

#include "source/terrain/tin/vertexset.h"

namespace zyl {
class ETreeItem;
}

// A TIN. Holds only what the datasets use so far: its id, item and vertices.
struct tinrecord {
    int id = 0;
    zyl::ETreeItem *treeitem = nullptr;
    vertexset vertices;
};

// The active TIN, or none.
tinrecord *tnGetActiveTin();
void tnSetActiveTin(tinrecord *tin);
