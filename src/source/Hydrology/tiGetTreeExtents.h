#pragma once

#include "zylng/geometry/Pt.h"

class HydroTree;

// Widens the two points by the stored locations of the tree's displayed
// elements (outlets, basins, diversions and the others that have one), from
// the root down; clears a_failure when it found any.
void tiGetTreeExtents(const HydroTree *a_tree, Pt3d &a_min, Pt3d &a_max, unsigned char &a_failure);
