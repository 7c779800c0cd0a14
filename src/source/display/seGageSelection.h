#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct gagerec;

// The observation gage nearest the click: within the gage radius (in
// pixels) in x and in y, a square and not a circle, the nearest in the view
// frame and the first of the list on a tie. Gages drawn on the winner's pixel
// are offered one by one, the last of the list first, when there are
// several; declining them all finds none.
void seFindClosestMonitorGage(const Pt2i &a_click, gagerec *&a_gage, bool &a_found);

// Inverts the selection of the gage the click finds; a miss beeps.
void sePickGage(const Pt2i &a_click);
// Selects the gages whose pixels lie in the box of two window corners, edges
// included; a box of at most 2 pixels wide and under 3 high beeps.
void seBoxSelectGages(const Pt2i &a_corner1, const Pt2i &a_corner2);
// Selects the gages whose pixels lie inside the polygon of window points.
void sePolygonSelectGages(const std::vector<Pt2i> &a_polygon);

// Selecting the observation gages.

// Unselects every gage, marking a redraw for each one that changed.
void seUnselectGages();
// The last selected gage (null for none); their number goes out.
gagerec *seGetSelectedGage(int &count);
// Selects an unselected gage, or unselects a selected one when allowed;
// either change marks the project modified.
void seToggleGage(gagerec *gage, bool allowUnselect);
void seSelectAllGages();
