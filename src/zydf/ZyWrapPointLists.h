#pragma once

#include "zydf/ZfHid.h"
#include "zylng/geometry/Pt.h"

#include <vector>

// Lists of x, y point lists (such as the loops of a polygon) as one dataset of
// variable-length sequences of {"x", "y"} doubles. Neither call throws.

// False when any step fails, also when the name exists.
bool zwWritePointsXY(const std::vector<std::vector<Pt2d>> &lists, zf_hid_t group, const char *name);
bool zwReadPointsXY(std::vector<std::vector<Pt2d>> &lists, zf_hid_t group, const char *name);
// The compound point type; throws zyl::ZYFileError when it cannot be made.
zf_hid_t zwiCreatePointType();
