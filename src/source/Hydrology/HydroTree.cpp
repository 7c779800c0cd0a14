#include "source/Hydrology/HydroTree.h"

#include <algorithm>
#include <functional>

namespace {

std::weak_ptr<HydroTree> &ActiveHydroTreeSlot() {
    static std::weak_ptr<HydroTree> active;
    return active;
}

} // namespace

std::vector<std::shared_ptr<HydroTree>> &tiTreeList() {
    static std::vector<std::shared_ptr<HydroTree>> trees;
    return trees;
}

HydroTree *tiGetActiveTree() { return ActiveHydroTreeSlot().lock().get(); }

void tiSetActiveTree(const std::shared_ptr<HydroTree> &a_tree, bool /*a_selectItem*/) {
    ActiveHydroTreeSlot() = a_tree;
}

bool tiTreeHasDrainageData(const HydroTree *a_tree) { return a_tree && !a_tree->outlets.empty(); }

void tiGetOutlets(const HydroTree *a_tree, std::vector<DrainageUnit *> &a_objects, bool a_clear) {
    if (a_clear)
        a_objects.clear();
    if (!a_tree)
        return;
    for (const auto &outlet : a_tree->outlets)
        for (const auto &basin : outlet->basins)
            a_objects.push_back(basin.get());
}

void tiGetOutletDiversions(const Terminus &a_outlet, std::vector<diversionrec *> &a_diversions) {
    a_diversions.clear();
    for (const auto &diversion : a_outlet.leavingDiversions)
        a_diversions.push_back(diversion.get());
    for (const auto &basin : a_outlet.basins)
        for (const auto &diversion : basin->diversions)
            a_diversions.push_back(diversion.get());
}

void tiCollectAllTreeBasins(std::vector<DrainageUnit *> &a_basins) {
    a_basins.clear();
    for (const auto &tree : tiTreeList())
        tiGetOutlets(tree.get(), a_basins, false);
}

void GetTreeObjectName(const TreeObject &a_element, std::string &a_name) {
    a_name = a_element.name;
}

namespace {

TreeNode *FindTreeNodeWhere(TreeNode *a_node, const std::function<bool(const TreeNode &)> &a_test) {
    for (; a_node; a_node = a_node->nextSibling.get()) {
        if (a_test(*a_node))
            return a_node;
        if (TreeNode *found = FindTreeNodeWhere(a_node->firstChild.get(), a_test))
            return found;
    }
    return nullptr;
}

} // namespace

namespace tree {

TreeNode *FindTreeNode(TreeNode *a_root, const TreeObject *a_element) {
    if (!a_root || !a_element)
        return nullptr;
    if (a_root->object.get() == a_element)
        return a_root;
    return FindTreeNodeWhere(a_root->firstChild.get(), [a_element](const TreeNode &a_node) {
        return a_node.object.get() == a_element;
    });
}

TreeNode *FindTreeNode(TreeNode *a_root, const Terminus *a_outlet) {
    if (!a_root || !a_outlet)
        return nullptr;
    if (a_root->outlet == a_outlet)
        return a_root;
    return FindTreeNodeWhere(a_root->firstChild.get(), [a_outlet](const TreeNode &a_node) {
        return a_node.outlet == a_outlet;
    });
}

TreeNode *FindBasinOutletNode(TreeNode *a_root, const TreeObject *a_basin) {
    if (!a_root || !a_basin)
        return nullptr;
    const auto listsBasin = [a_basin](const TreeNode &a_node) {
        if (!a_node.object)
            return false;
        const auto &members = a_node.object->members;
        return std::any_of(members.begin(), members.end(),
                           [a_basin](const auto &a_member) { return a_member.get() == a_basin; });
    };
    if (listsBasin(*a_root))
        return a_root;
    return FindTreeNodeWhere(a_root->firstChild.get(), listsBasin);
}

} // namespace tree
