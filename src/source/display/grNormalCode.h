#pragma once

#include "zylng/geometry/Pt.h"

// A unit normal packed into one integer: the direction angle of each
// component in whole degrees (0 to 180) as x * 65536 + y * 256 + z.
int grNormalToCode(const Pt3d &normal);
// The integer mean of each angle field over the codes; 0 for none.
int grAverageNormalCodes(const int *codes, int count);
