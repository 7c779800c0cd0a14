#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <vector>

// Lets the user click a polygon in the graphics window. The main frame
// installs the entry; until it exists this hook holds only what the DEM
// trims use so far.
using vwPolygonEntry = std::function<bool(std::vector<Pt2i> &)>;
void vwSetPolygonEntry(vwPolygonEntry a_entry);

// The clicked window points; false when no polygon was entered, the entry
// was cancelled or no entry is installed.
bool vwEnterPolygon(std::vector<Pt2i> &a_points);
