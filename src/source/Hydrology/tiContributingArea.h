#pragma once
// The drainage area that contributes to an outlet of the hydrologic tree:
// the basin area upstream of it, less what diversions take away, plus what
// diversions bring in from elsewhere.
struct TreeNode;
struct Terminus;

// The area at the target (in the model kind's area unit), walked from the
// node (callers pass the tree's root). A result other than 0 is cached on
// the target and returned by later calls.
double tiGetContributingArea(TreeNode *a_node, Terminus *a_target, int a_modelKind);
// The signed area that the diversions at and upstream of the target's node
// take away or bring in.
double tiGetDiversionAreaAdjustment(TreeNode *a_node, const Terminus *a_target, int a_modelKind);
