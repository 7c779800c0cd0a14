#include "source/display/dpHydrographIconBoxes.h"

#include "shared/plot/hgPlotBox.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpScreenLabel.h"
#include "source/display/dpTreeDisplayAttributes.h"

#include <cmath>
#include <memory>

namespace {

dpIconBox IconBoxAt(const Pt3d &anchor, int shiftX) {
    const Pt3d pixel = dpWorldToScreenPoint(anchor);
    dpIconBox box;
    hgPlotBoxRect(static_cast<int>(std::lround(pixel.x)) + shiftX,
                  static_cast<int>(std::lround(pixel.y)), box.left, box.top, box.right, box.bottom);
    return box;
}

bool HasOwnIconPosition(const TreeObject &element) {
    return element.kind == TreeElementKind::Diversion ||
           (element.kind == TreeElementKind::Outlet && element.hasReservoir);
}

void CollectIconBoxes(const TreeNode *node, std::vector<dpIconBox> &boxes) {
    for (; node; node = node->nextSibling.get()) {
        if (!node->visible)
            continue;
        if (const TreeObject *element = node->object.get()) {
            if (element->plotBoxShown) {
                if (!HasOwnIconPosition(*element))
                    boxes.push_back(IconBoxAt(element->location, 0));
                else if (element->hasSecondAnchor)
                    boxes.push_back(IconBoxAt(element->secondAnchor, 0));
                else
                    boxes.push_back(IconBoxAt(element->location, -hgPlotBoxHeight));
            }
            for (const auto *list : {&element->items, &element->members})
                for (const auto &item : *list)
                    if (item && item->plotBoxShown)
                        boxes.push_back(IconBoxAt(item->location, 0));
        }
        CollectIconBoxes(node->firstChild.get(), boxes);
    }
}

} // namespace

std::vector<dpIconBox> dpHydrographIconBoxes() {
    std::vector<dpIconBox> boxes;
    const HydroTree *tree = tiGetActiveTree();
    if (g_displayhydroicons && tree && dpGetDrawModeFlags())
        CollectIconBoxes(tree->root.firstChild.get(), boxes);
    return boxes;
}
