#pragma once

#include "zylng/geometry/Pt.h"

struct gagerec;

// The observation gage nearest the click: within the gage radius (in
// pixels) in x and in y, a square and not a circle, the nearest in the view
// frame and the first of the list on a tie. Gages drawn on the winner's pixel
// are offered one by one, the last of the list first, when there are
// several; declining them all finds none.
void seFindClosestMonitorGage(const Pt2i &a_click, gagerec *&a_gage, bool &a_found);
