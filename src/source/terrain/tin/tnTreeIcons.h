#pragma once
// The icon searches of the hydrologic tree: the icon nearest a world point
// within a box of half sizes around it (edges included), depth first from
// the node. Only nodes other than the root whose own or downstream node is
// displayed take part; icon positions are compared as the view shows them.
#include "zylng/geometry/Pt.h"

struct DrainageUnit;
struct Terminus;
struct TreeNode;

// The nearest placed outlet icon; `a_best` holds the squared distance to
// beat and is lowered for each nearer icon (the first found wins a tie).
// True when one was found.
bool tnFindOutletIcon(TreeNode *a_node, const Pt3d &a_point, double a_halfX, double a_halfY,
                      Terminus *&a_result, double &a_best);
// The same over the basins' icons (their centroids).
bool tnFindBasinIcon(TreeNode *a_node, const Pt3d &a_point, double a_halfX, double a_halfY,
                     DrainageUnit *&a_result, double &a_best);
