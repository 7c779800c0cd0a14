#pragma once
// A hydrologic tree that a test builds and makes active: outlets hung below
// the root or below other outlets, each node standing for its outlet, and
// basins with their areas. The tree stops being active at the end.
#include "source/Hydrology/HydroTree.h"

#include <memory>

namespace yvd_test {

class HydroTreeFixture {
  public:
    HydroTreeFixture() { tiSetActiveTree(tree, false); }
    ~HydroTreeFixture() { tiSetActiveTree(nullptr, false); }
    HydroTreeFixture(const HydroTreeFixture &) = delete;
    HydroTreeFixture &operator=(const HydroTreeFixture &) = delete;

    TreeNode *Root() { return &tree->root; }

    // A new outlet whose node is the last child of `downstream` (the root
    // when null).
    Terminus *Outlet(Terminus *downstream = nullptr) {
        auto outlet = std::make_shared<Terminus>();
        tree->outlets.push_back(outlet);
        auto node = std::make_shared<TreeNode>();
        node->outlet = outlet.get();
        node->object = std::make_shared<TreeObject>();
        node->object->kind = TreeElementKind::Outlet;
        TreeNode *parent = downstream ? Node(downstream) : Root();
        node->downstream = parent;
        std::shared_ptr<TreeNode> *slot = &parent->firstChild;
        while (*slot)
            slot = &(*slot)->nextSibling;
        *slot = node;
        return outlet.get();
    }
    // An outlet whose icon is at the place.
    Terminus *OutletAt(const Pt3d &icon, Terminus *downstream = nullptr) {
        Terminus *outlet = Outlet(downstream);
        outlet->iconPos = icon;
        outlet->hasIconPos = true;
        return outlet;
    }
    DrainageUnit *Basin(Terminus *outlet, double area, std::int32_t number = 1) {
        auto basin = std::make_shared<DrainageUnit>();
        basin->area = area;
        basin->id = number;
        outlet->basins.push_back(basin);
        return basin.get();
    }
    TreeNode *Node(const Terminus *outlet) { return tree::FindTreeNode(Root(), outlet); }

    std::shared_ptr<HydroTree> tree = std::make_shared<HydroTree>();
};

} // namespace yvd_test
