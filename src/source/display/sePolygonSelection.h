#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct DrainageUnit;
struct fpolyrec;
namespace zyl {
class coveragerec;
}

// Selecting the polygons of the active coverage. The coverage's first
// polygon is the universal polygon, never selected by these tools. A basin
// polygon (one linked to a basin of the hydrologic tree) takes its basin
// into the selected-basin list with it.

// The basin a polygon stands for; null for any other polygon.
DrainageUnit *seBasinOfPolygon(const fpolyrec *polygon);

// The selected polygons of the coverage after the universal polygon, in list
// order; their number (0 without a coverage).
int seGetSelectedPolygons(std::vector<fpolyrec *> &polygons, const zyl::coveragerec *coverage);
// The number of selected polygons of the active coverage goes out; the first
// is returned.
fpolyrec *seGetFirstSelectedObject(int &count);

// Unselects every polygon (the universal one too), marking a redraw for
// each; unless quiet, their basins leave the selected-basin list.
void seUnselectPolygons(bool quiet);
// Selects an unselected polygon (adding its basin when absent); unselects a
// selected one only when allowed (removing its basin when listed).
void seTogglePolygon(fpolyrec *polygon, bool allowUnselect);
// Selects the visible polygons whose every arc point's pixel lies in the
// dragged box (edges included); a click-sized box is a miss.
void seBoxSelectPolygons(const Pt2i &start);
// The same for a box of two corners over the polygons with an id above 0;
// true when any was selected.
bool seBoxSelectPolygonsBetween(const Pt2i &corner1, const Pt2i &corner2);
void seSelectAllPolygons();
// Polygons whose arc points all lie inside or on the window polygon.
void sePolygonSelectPolygons(const std::vector<Pt2i> &polygon);
