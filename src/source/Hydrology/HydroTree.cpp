#include "source/Hydrology/HydroTree.h"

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
