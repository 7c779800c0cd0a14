#include "source/Hydrology/tiRebuildTree.h"

#include "source/Hydrology/HydroTree.h"

#include <memory>

namespace {

std::shared_ptr<TreeNode> tiNewElementNode(TreeElementKind kind, const Pt3d &place,
                                           const std::string &name, TreeNode *downstream) {
    auto node = std::make_shared<TreeNode>();
    node->object = std::make_shared<TreeObject>();
    node->object->kind = kind;
    node->object->hasLocation = true;
    node->object->location = place;
    node->object->name = name;
    node->downstream = downstream;
    return node;
}

// Appends the node after `last` (the first child when there is none yet).
void tiAppendNode(std::shared_ptr<TreeNode> &first, TreeNode *&last,
                  std::shared_ptr<TreeNode> node) {
    TreeNode *added = node.get();
    (last ? last->nextSibling : first) = std::move(node);
    last = added;
}

} // namespace

void tiRebuildTree(HydroTree &tree, int /*flag*/) {
    if (tree.outlets.empty())
        return;
    tree.root.firstChild.reset();
    TreeNode *lastOutlet = nullptr;
    for (const auto &outlet : tree.outlets) {
        if (!outlet)
            continue;
        auto outletNode =
            tiNewElementNode(TreeElementKind::Outlet, outlet->iconPos, {}, &tree.root);
        TreeNode *lastBasin = nullptr;
        for (const auto &basin : outlet->basins)
            if (basin)
                tiAppendNode(outletNode->firstChild, lastBasin,
                             tiNewElementNode(TreeElementKind::Basin, basin->iconPos, basin->name,
                                              outletNode.get()));
        tiAppendNode(tree.root.firstChild, lastOutlet, std::move(outletNode));
    }
}
