#pragma once

#include "zylng/geometry/Pt.h"

class HydroTree;

// Widens the two points by the icon positions of the tree's elements and
// clears a_failure when it found any. Tree elements carry no icon positions
// yet, so nothing is found.
void tiGetTreeExtents(const HydroTree *a_tree, Pt3d &a_min, Pt3d &a_max, unsigned char &a_failure);
