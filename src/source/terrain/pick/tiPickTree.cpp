#include "source/terrain/pick/tiPickTree.h"

#include "shared/plot/hgPlotBox.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/terrain/pick/vwPickBox.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

bool IsTreeRootPlaceholder(const TreeNode *a_node) {
    const HydroTree *tree = tiGetActiveTree();
    return tree && a_node == &tree->root;
}

// The running best of a nearest search.
struct NearestTreePick {
    const vwPickBox &box;
    TreeItem *&result;
    bool &found;
    double &bestDistance2;

    void Consider(TreeItem *a_item) {
        if (!a_item || !a_item->hasLocation)
            return;
        double x = a_item->location.x, y = a_item->location.y, z = a_item->location.z;
        vwSetViewBox(x, y, z);
        if (std::abs(x - box.x) > box.dx || std::abs(y - box.y) > box.dy)
            return;
        const double distance2 = (x - box.x) * (x - box.x) + (y - box.y) * (y - box.y);
        if (found && distance2 >= bestDistance2)
            return;
        result = a_item;
        found = true;
        bestDistance2 = distance2;
    }
};

using TreeItemList = std::vector<std::shared_ptr<TreeItem>> TreeObject::*;

// The searches of item lists: hidden nodes keep their subtree out.
void ForEachVisibleTreeNode(const TreeNode *a_node,
                            const std::function<bool(const TreeNode &)> &a_visit, bool a_isRoot) {
    if (!a_node || (!a_isRoot && !a_node->visible))
        return;
    if (!a_isRoot && a_visit(*a_node))
        return;
    for (const TreeNode *child = a_node->firstChild.get(); child; child = child->nextSibling.get())
        ForEachVisibleTreeNode(child, a_visit, false);
}

void PickNearestInLists(const TreeNode *a_node, NearestTreePick &a_pick, TreeItemList a_list) {
    ForEachVisibleTreeNode(
        a_node,
        [&a_pick, a_list](const TreeNode &a_visited) {
            if (a_visited.object)
                for (const auto &item : (*a_visited.object).*a_list)
                    a_pick.Consider(item.get());
            return false;
        },
        IsTreeRootPlaceholder(a_node));
}

void PickNearestObject(const TreeNode *a_node, NearestTreePick &a_pick) {
    if (!a_node)
        return;
    const bool shown = a_node->visible || (a_node->rightLink && a_node->rightLink->visible);
    if (shown && !IsTreeRootPlaceholder(a_node))
        a_pick.Consider(a_node->object.get());
    for (const TreeNode *child = a_node->firstChild.get(); child; child = child->nextSibling.get())
        PickNearestObject(child, a_pick);
}

bool PlotBoxHoldsPixel(int a_anchorX, int a_anchorY, int a_pixelX, int a_pixelY) {
    int left = 0, top = 0, right = 0, bottom = 0;
    hgPlotBoxRect(a_anchorX, a_anchorY, left, top, right, bottom);
    return left <= a_pixelX && a_pixelX <= right && top <= a_pixelY && a_pixelY <= bottom;
}

void PixelOfTreePoint(const Pt3d &a_point, int &a_x, int &a_y) {
    double x = 0, y = 0;
    vwWorldToScreen(a_point, x, y);
    a_x = static_cast<int>(std::lround(x));
    a_y = static_cast<int>(std::lround(y));
}

bool TreeItemPlotBoxHolds(const TreeItem *a_item, int a_pixelX, int a_pixelY) {
    if (!a_item || !a_item->plotBoxShown)
        return false;
    int x = 0, y = 0;
    PixelOfTreePoint(a_item->location, x, y);
    return PlotBoxHoldsPixel(x, y, a_pixelX, a_pixelY);
}

// The first item that a_pick accepts among the visible nodes.
void PickFirstPlotBox(const TreeNode *a_node, TreeItem *&a_result, bool &a_found,
                      const std::function<TreeItem *(const TreeNode &)> &a_pick) {
    ForEachVisibleTreeNode(
        a_node,
        [&](const TreeNode &a_visited) {
            if (TreeItem *hit = a_pick(a_visited)) {
                a_result = hit;
                a_found = true;
            }
            return a_found;
        },
        IsTreeRootPlaceholder(a_node));
}

TreeItem *FirstListPlotBox(const TreeNode &a_node, TreeItemList a_list, int a_pixelX,
                           int a_pixelY) {
    if (!a_node.object)
        return nullptr;
    for (const auto &item : (*a_node.object).*a_list)
        if (TreeItemPlotBoxHolds(item.get(), a_pixelX, a_pixelY))
            return item.get();
    return nullptr;
}

} // namespace

void tiPickNearestNode(const TreeNode *a_node, const vwPickBox &a_box, TreeItem *&a_result,
                       bool &a_found, double &a_bestDistance2) {
    NearestTreePick pick{a_box, a_result, a_found, a_bestDistance2};
    PickNearestObject(a_node, pick);
}

void tiPickNearestChild(const TreeNode *a_node, const vwPickBox &a_box, TreeItem *&a_result,
                        bool &a_found, double &a_bestDistance2) {
    NearestTreePick pick{a_box, a_result, a_found, a_bestDistance2};
    PickNearestInLists(a_node, pick, &TreeObject::items);
}

void tiPickNearestMember(const TreeNode *a_node, const vwPickBox &a_box, TreeItem *&a_result,
                         bool &a_found, double &a_bestDistance2) {
    NearestTreePick pick{a_box, a_result, a_found, a_bestDistance2};
    PickNearestInLists(a_node, pick, &TreeObject::members);
}

void tiPickPlotBox(const TreeNode *a_node, int a_pixelX, int a_pixelY, TreeItem *&a_result,
                   bool &a_found) {
    PickFirstPlotBox(a_node, a_result, a_found, [a_pixelX, a_pixelY](const TreeNode &a_visited) {
        TreeItem *object = a_visited.object.get();
        return TreeItemPlotBoxHolds(object, a_pixelX, a_pixelY) ? object : nullptr;
    });
}

void tiPickPlotBoxAlt(const TreeNode *a_node, int a_pixelX, int a_pixelY, TreeItem *&a_result,
                      bool &a_found) {
    PickFirstPlotBox(a_node, a_result, a_found,
                     [a_pixelX, a_pixelY](const TreeNode &a_visited) -> TreeItem * {
                         TreeObject *object = a_visited.object.get();
                         if (!object || !object->plotBoxShown)
                             return nullptr;
                         int x = 0, y = 0;
                         if (object->hasSecondAnchor) {
                             PixelOfTreePoint(object->secondAnchor, x, y);
                         } else {
                             PixelOfTreePoint(object->location, x, y);
                             x -= hgPlotBoxHeight;
                         }
                         return PlotBoxHoldsPixel(x, y, a_pixelX, a_pixelY) ? object : nullptr;
                     });
}

void tiPickChildPlotBox(const TreeNode *a_node, int a_pixelX, int a_pixelY, TreeItem *&a_result,
                        bool &a_found) {
    PickFirstPlotBox(a_node, a_result, a_found, [a_pixelX, a_pixelY](const TreeNode &a_visited) {
        return FirstListPlotBox(a_visited, &TreeObject::items, a_pixelX, a_pixelY);
    });
}

void tiPickMemberPlotBox(const TreeNode *a_node, int a_pixelX, int a_pixelY, TreeItem *&a_result,
                         bool &a_found) {
    PickFirstPlotBox(a_node, a_result, a_found, [a_pixelX, a_pixelY](const TreeNode &a_visited) {
        return FirstListPlotBox(a_visited, &TreeObject::members, a_pixelX, a_pixelY);
    });
}
