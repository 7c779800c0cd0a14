#pragma once
// The hydrologic tree: its outlets (termini), each with the basins (drainage
// units) that drain to it, and the one active tree. Holds what the coverage
// code uses until the tree's own records arrive.
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <memory>
#include <vector>

// A basin: its id, which the DEM cells it drains name, its largest flow
// distance and where its icon (and label) are drawn.
struct DrainageUnit {
    std::int32_t id = 0;
    double maxFlowDistance = 0;
    Pt3d iconPos;
    // The label is drawn at labelPos instead of beside the icon.
    bool hasLabelPos = false;
    Pt3d labelPos;
};

struct vertexrec;

struct Terminus {
    Pt3d iconPos;
    // The TIN vertex at the outlet; null when it has none.
    vertexrec *vertex = nullptr;
    std::vector<std::shared_ptr<DrainageUnit>> basins;
};

// A thing of the tree that can be shown at a place: a node's object, an
// item of the object's item list or a member the object lists.
struct TreeItem {
    bool hasLocation = false;
    Pt3d location;
    // A small plot is drawn beside it, anchored at its location.
    bool plotBoxShown = false;
};

struct TreeObject : TreeItem {
    std::vector<std::shared_ptr<TreeItem>> items;
    std::vector<std::shared_ptr<TreeItem>> members;
    // A second plot anchor, used by the alternative plot box.
    bool hasSecondAnchor = false;
    Pt3d secondAnchor;
};

struct TreeNode {
    bool visible = true;
    std::shared_ptr<TreeObject> object;
    std::shared_ptr<TreeNode> firstChild;
    std::shared_ptr<TreeNode> nextSibling;
    // The node its object is linked with on the right-hand side, if any.
    TreeNode *rightLink = nullptr;
};

class HydroTree {
  public:
    std::vector<std::shared_ptr<Terminus>> outlets;
    // A placeholder whose children are the tree's top nodes.
    TreeNode root;
};

// The project's trees in the order made.
std::vector<std::shared_ptr<HydroTree>> &tiTreeList();
// Null when there is none, or the active tree is gone.
HydroTree *tiGetActiveTree();
// The explorer selects the tree's item once trees have items.
void tiSetActiveTree(const std::shared_ptr<HydroTree> &a_tree, bool a_selectItem);
// True when the tree holds drainage elements (outlets); false for none.
bool tiTreeHasDrainageData(const HydroTree *a_tree);
// The basins of each outlet, outlet by outlet.
void tiGetOutlets(const HydroTree *a_tree, std::vector<DrainageUnit *> &a_objects, bool a_clear);
