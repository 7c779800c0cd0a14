#include "source/Hydrology/gl/tiDrawTree.h"

#include "source/Hydrology/HydroTree.h"
#include "source/display/dpTreeLabels.h"
#include "source/display/gl/dpTreeDrawing.h"

namespace {

void DrawTreeNodes(const TreeNode *node) {
    for (; node; node = node->nextSibling.get()) {
        if (const auto &element = node->object) {
            switch (element->kind) {
            case TreeElementKind::Outlet:
                dpDrawTreeOutlet(*element, nullptr);
                dpAddOutletLabel(element);
                break;
            case TreeElementKind::Basin:
                dpDrawTreeBasin(*element, nullptr);
                dpAddBasinLabel(element);
                break;
            case TreeElementKind::Diversion:
                dpDrawTreeDiversion(*element, nullptr);
                dpAddDiversionLabel(element);
                break;
            case TreeElementKind::Other:
                break;
            }
        }
        DrawTreeNodes(node->firstChild.get());
    }
}

} // namespace

void tiDrawTree(const HydroTree &tree) {
    dpClearOutletLabels();
    dpClearBasinLabels();
    dpClearDiversionLabels();
    DrawTreeNodes(tree.root.firstChild.get());
}
