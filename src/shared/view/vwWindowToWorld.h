#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <vector>

// Converts a graphics-window point to the world point under it in the
// current view. The view installs the converter; holds only what the DEM
// trims use so far.
using vwWindowToWorldConverter = std::function<bool(const Pt2i &, Pt3d &)>;
// An empty converter removes the installed one.
void vwSetWindowToWorldConverter(vwWindowToWorldConverter a_converter);

// True when there is no view (no converter) or the conversion fails.
bool vwIsPointHidden(const Pt2i &a_window, Pt3d &a_world);
// The world points of the window points that are not hidden, in order.
std::vector<Pt3d> vwWindowPointsToWorld(const std::vector<Pt2i> &a_window);
