#pragma once
// The hydrologic tree: its outlets (termini), each with the basins (drainage
// units) that drain to it, and the one active tree. Holds what the coverage
// code uses until the tree's own records arrive.
#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DrainageUnit;
struct Terminus;

// One hydrograph of a tree element: whether the element has it, and the
// rectangle its icon was last drawn in, in window pixels (rows running
// down).
struct TreeHydrographIcon {
    bool present = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A diversion: flow taken away by a rating table (diverted flows against
// inflows, two XY series), drawn at its icon position. An arriving diversion
// names where its water comes from: a basin or an outlet.
struct diversionrec {
    int inflowSeries = -1;
    int divertedSeries = -1;
    Pt3d iconPos;
    DrainageUnit *sourceBasin = nullptr;
    Terminus *sourceOutlet = nullptr;
    TreeHydrographIcon hydrograph;
};

// A basin: its id (the basin number), which the DEM cells it drains name,
// its largest flow distance and where its icon (and label) are drawn.
struct DrainageUnit {
    std::int32_t id = 0;
    double maxFlowDistance = 0;
    // The basin's centroid.
    Pt3d iconPos;
    // The label is drawn at labelPos instead of beside the icon.
    bool hasLabelPos = false;
    Pt3d labelPos;
    std::string name;
    // The computed values the basin labels show (areas in the basin area
    // unit, lengths in the distance unit).
    double curveNumber = 0;
    double averagePrecipitation = 0;
    double runoffCoefficient = 0;
    double area = 0;
    double slope = 0;
    double averageOverlandFlowDistance = 0;
    double northFacing = 0;
    double southFacing = 0;
    double length = 0;
    double perimeter = 0;
    double shapeFactor = 0;
    double sinuosity = 0;
    double averageElevation = 0;
    double maxFlowSlope = 0;
    double maxStreamLength = 0;
    double maxStreamSlope = 0;
    double centroidToMaxFlowPathDistance = 0;
    double centroidStreamDistance = 0;
    double centroidStreamSlope = 0;
    // Where the label's leader starts once the user has placed the label.
    Pt3d labelAnchor;
    // The basin's own display colour and fill pattern.
    zyl::Color4 color;
    int pattern = 0;
    // The diversions that take water from the basin.
    std::vector<std::shared_ptr<diversionrec>> diversions;
    // The model parameters that the sums weight by area: two at fixed
    // places, and one of five chosen by the method selector (0 to 4).
    double weightedParameters[2] = {0, 0};
    int methodSelector = 0;
    double methodParameters[5] = {0, 0, 0, 0, 0};
    TreeHydrographIcon hydrograph;
};

inline void tiGetBasinColor(const DrainageUnit &basin, zyl::Color4 &colour) {
    colour = basin.color;
}
inline int tiGetBasinPattern(const DrainageUnit &basin) { return basin.pattern; }
inline void tiSetBasinColor(DrainageUnit &basin, zyl::Color4 colour) { basin.color = colour; }
inline void tiSetBasinPattern(DrainageUnit &basin, int pattern) { basin.pattern = pattern; }
struct vertexrec;

struct Terminus {
    Pt3d iconPos;
    // The icon is placed (iconPos holds its position).
    bool hasIconPos = false;
    // The TIN vertex at the outlet; null when it has none.
    vertexrec *vertex = nullptr;
    std::vector<std::shared_ptr<DrainageUnit>> basins;
    // An outlet with reservoir data is drawn and picked as a reservoir.
    bool hasReservoir = false;
    std::vector<std::shared_ptr<diversionrec>> leavingDiversions;
    std::vector<std::shared_ptr<diversionrec>> arrivingDiversions;
    // The last subtotal of the tree sums at the outlet's node.
    double nodeTotal = 0;
    // The contributing drainage area once computed; 0 until then.
    double contributingArea = 0;
    // The outlet's first and second hydrographs.
    TreeHydrographIcon hydrographs[2];
};

// A thing of the tree that can be shown at a place: a node's object, an
// item of the object's item list or a member the object lists.
struct TreeItem {
    bool hasLocation = false;
    Pt3d location;
    // A small plot is drawn beside it, anchored at its location.
    bool plotBoxShown = false;
};

// What an element of the tree is; the drawing reads the fields of its kind.
enum class TreeElementKind { Other, Outlet, Basin, Diversion };

struct TreeObject : TreeItem {
    std::vector<std::shared_ptr<TreeItem>> items;
    // An outlet lists the basins that drain to it here.
    std::vector<std::shared_ptr<TreeItem>> members;
    // A second plot anchor, used by the alternative plot box.
    bool hasSecondAnchor = false;
    Pt3d secondAnchor;

    TreeElementKind kind = TreeElementKind::Other;
    std::string name;
    // Outlets: 2 a sink, 3 a source, other values a plain outlet.
    int outletKind = 0;
    // An outlet with a reservoir record is drawn as a reservoir.
    bool hasReservoir = false;
    bool showSecondLabel = false;
    std::string secondLabel;
    Pt3d secondLabelPos;
    // Set by the tree code: the marked children of a marked outlet are
    // linked to it in red.
    bool marked = false;
    // MODRAT outlets: the element linked downstream, if any.
    TreeObject *downstreamLink = nullptr;
    // Diversions: the basin and the outlets the flow is taken from and
    // given to, each optional.
    TreeObject *divertBasin = nullptr;
    TreeObject *fromOutlet = nullptr;
    TreeObject *toOutlet = nullptr;
};

struct TreeNode {
    bool visible = true;
    std::shared_ptr<TreeObject> object;
    // The outlet record the node stands for; null for the root and for
    // nodes of other elements.
    Terminus *outlet = nullptr;
    std::shared_ptr<TreeNode> firstChild;
    std::shared_ptr<TreeNode> nextSibling;
    // The node its object is linked with on the right-hand side, if any.
    TreeNode *rightLink = nullptr;
    // The node downstream (the parent); the tree's root for a top node.
    TreeNode *downstream = nullptr;
    // Left out of the red links of marked outlets.
    bool skip = false;
};

class HydroTree {
  public:
    std::vector<std::shared_ptr<Terminus>> outlets;
    // Rainfall depths are in millimetres, else in inches.
    bool metricDepth = false;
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
// The diversions of the outlet: those leaving it, then those of each of its
// basins; the vector is emptied first.
void tiGetOutletDiversions(const Terminus &a_outlet, std::vector<diversionrec *> &a_diversions);
// The basins of every tree of the program's list, tree by tree; the vector
// is emptied first.
void tiCollectAllTreeBasins(std::vector<DrainageUnit *> &a_basins);
// The name shown for an element.
void GetTreeObjectName(const TreeObject &a_element, std::string &a_name);

namespace tree {
// The node holding the element below (or at) the node, depth first; null
// when none does.
TreeNode *FindTreeNode(TreeNode *a_root, const TreeObject *a_element);
// The node that stands for the outlet, below (or at) the node; null when
// none does.
TreeNode *FindTreeNode(TreeNode *a_root, const Terminus *a_outlet);
// The node whose element lists the basin among its members; null when none.
TreeNode *FindBasinOutletNode(TreeNode *a_root, const TreeObject *a_basin);
} // namespace tree
