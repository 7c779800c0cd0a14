#include "source/Hydrology/tiGetTreeExtents.h"

#include "source/Hydrology/HydroTree.h"
#include "zylng/geometry/geoms.h"

namespace {

void WidenByNodes(const TreeNode *a_first, Pt3d &a_min, Pt3d &a_max, unsigned char &a_failure) {
    for (const TreeNode *node = a_first; node; node = node->nextSibling.get()) {
        if (node->visible && node->object && node->object->hasLocation) {
            gmAddToExtents(node->object->location, a_min, a_max);
            a_failure = 0;
        }
        WidenByNodes(node->firstChild.get(), a_min, a_max, a_failure);
    }
}

} // namespace

void tiGetTreeExtents(const HydroTree *a_tree, Pt3d &a_min, Pt3d &a_max, unsigned char &a_failure) {
    if (a_tree)
        WidenByNodes(a_tree->root.firstChild.get(), a_min, a_max, a_failure);
}
