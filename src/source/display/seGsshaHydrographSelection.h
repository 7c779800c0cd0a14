#pragma once
// Selecting GSSHA output hydrographs by their icons in the 2-D grid module.
// An icon sits up and right of its location's screen point: from 3 pixels
// right to the icon width plus 3, and from 3 pixels above to the icon
// height plus 3 above.
#include "zylng/geometry/Pt.h"

#include <map>

// A click inside the location's icon toggles the hydrograph of that output
// index; a listed one is removed only without Shift. A double click opens a
// new hydrograph plot.
bool sePickGsshaHydrograph(const Pt2i &a_click, bool a_shift, bool a_doubleClick,
                           const Pt3d &a_location, int a_index);
// While the hydrograph icons are shown in the 2-D grid module: every output
// location of the active GSSHA project with its index, or without any its
// outlet location with index 0. Nothing hit: the miss beep.
void sePickGsshaHydrographs(const Pt2i &a_click, bool a_shift, bool a_doubleClick);
// The box dragged from the click adds every location (by output index, in
// map order) whose icon centre lies in it; when any did, a new hydrograph
// plot opens and the answer is true.
bool seBoxSelectGsshaHydrographs(const Pt2i &a_click, const std::map<int, Pt3d> &a_locations);
