#pragma once

#include "zylng/geometry/Pt.h"

struct farcrec;

// A new arc of the active coverage from a_from to a_to, both with their z.
// An end reuses the node already at its location (within the shared XY
// tolerance), else gets a new node. Null when the ends coincide or their
// nodes are already joined.
farcrec *feAddArcBetweenPoints(const Pt3d &a_from, const Pt3d &a_to);
