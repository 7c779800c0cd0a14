#pragma once

#include "zylng/geometry/Pt.h"

// A stream segment's computed data as its stream label shows it: the
// length in the distance unit, the slope and where the label stands.
struct flStreamSegment {
    double length = 0;
    double slope = 0;
    Pt3d labelPos;
};
