#pragma once
// The icon searches of the hydrologic tree: the icon nearest a world point
// within a box of half sizes around it (edges included), depth first from
// the node. Only nodes other than the root whose own or downstream node is
// displayed take part; icon positions are compared as the view shows them.
#include "zylng/geometry/Pt.h"

struct DrainageUnit;
struct Terminus;
struct TreeNode;
struct diversionrec;

// The nearest placed outlet icon; `a_best` holds the squared distance to
// beat and is lowered for each nearer icon (the first found wins a tie).
// True when one was found.
bool tnFindOutletIcon(TreeNode *a_node, const Pt3d &a_point, double a_halfX, double a_halfY,
                      Terminus *&a_result, double &a_best);
// The same over the basins' icons (their centroids).
bool tnFindBasinIcon(TreeNode *a_node, const Pt3d &a_point, double a_halfX, double a_halfY,
                     DrainageUnit *&a_result, double &a_best);
// The same over the diversions' icons: those leaving each outlet, then
// those of its basins.
bool tnFindDiversionIcon(TreeNode *a_node, const Pt3d &a_point, double a_halfX, double a_halfY,
                         diversionrec *&a_result, double &a_best);

// The first basin (diversion) in the walk whose shown hydrograph icon holds
// the window pixel, edges included; null when none does.
DrainageUnit *tnFindBasinHydrographIcon(TreeNode *a_node, const Pt2i &a_pixel);
diversionrec *tnFindDiversionHydrographIcon(TreeNode *a_node, const Pt2i &a_pixel);
// The first outlet whose first (second with `a_second`) shown hydrograph
// icon holds the window pixel; null when none does.
Terminus *tnFindOutletHydrographIcon(TreeNode *a_node, const Pt2i &a_pixel, bool a_second);
