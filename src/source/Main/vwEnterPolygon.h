#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <vector>

// Lets the user click a polygon in the graphics window. The window layer
// installs the frame's polygon entry when it loads.
using vwPolygonEntry = std::function<bool(std::vector<Pt2i> &)>;
void vwSetPolygonEntry(vwPolygonEntry a_entry);

// The clicked window points; false when no polygon was entered, the entry
// was cancelled or no entry is installed.
bool vwEnterPolygon(std::vector<Pt2i> &a_points);
