#pragma once

struct cnContourLabelList;

// Labels placed by a click of the contour-label tool at a window point: the
// value under the point snapped to a contour level, with no angle. A click
// on no data, or on a point the view cannot convert, beeps; a second click at a label's position
// adds nothing.

// On the active TIN, snapped to the current record's levels; true when a
// label was added.
bool cnPlaceContourLabel(int screenX, int screenY, cnContourLabelList &labels);
// On an active cell of the current 2-D grid frame, snapped to the current
// record's levels within 1e-6; true unless the point is on no active cell or
// the grid has no active dataset (a duplicate is dropped, yet true).
bool cnPlaceGridContourLabel(int screenX, int screenY, cnContourLabelList &labels);
// On the active DEM, snapped to the DEM contours' record; true when a label
// was added.
bool cnPlaceDEMContourLabel(int screenX, int screenY, cnContourLabelList &labels);
