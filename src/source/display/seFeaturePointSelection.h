#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct Terminus;
struct fpointrec;
namespace zyl {
class coveragerec;
}

// Selecting the free points, nodes and vertices of a coverage (the active
// one unless given). Three groups are visited in this order: the free
// points, the nodes (points of the node list that are nodes) and the
// vertices. A kind picks groups: -1 all three, 0 the free points and nodes,
// 1 the vertices. An outlet point (a node of type 5 linked to an outlet of
// the hydrologic tree) takes its outlet and the outlet's vertex along into
// and out of the selection, keeping the map and the tree in step.

// The outlet an outlet point stands for; null for any other point.
Terminus *seOutletOfPoint(const fpointrec *point);

// The selected points of the kind's groups, in group order; their number.
int seGetSelectedPointList(std::vector<fpointrec *> &points, zyl::coveragerec *coverage, int kind);
// Their number goes out; the last one is returned (null for none).
fpointrec *seGetSelectedFeaturePoints(int &count, int kind, zyl::coveragerec *coverage = nullptr);

// The displayed point of the kind's groups nearest the click within 5
// pixels in x and in y, compared where the view shows it; the earlier one
// wins a tie. Answers 1 for a free point, 2 a node, 3 a vertex, 255 none.
int seFindClosestFeaturePoint(const Pt2i &click, fpointrec *&point, bool &found, int kind,
                              zyl::coveragerec *coverage = nullptr);

// Unselects every point of the active coverage, marking a redraw for each
// unless quiet, and takes the outlets of outlet points out of the outlet
// list with their vertices.
void seUnselectFeaturePoints(bool quiet);
// Selects an unselected point; unselects a selected one only when allowed.
void seToggleFeaturePoint(fpointrec *point, bool allowUnselect);
// Flips the point nearest the click; none found: the miss beep, null.
fpointrec *sePickFeaturePoint(const Pt2i &click, int kind);
// Selects the visible points of the kind's groups whose window pixels lie
// in the box dragged from the start (edges included); a click-sized box is
// a miss.
void seBoxSelectFeaturePoints(const Pt2i &start, int kind);
// The same for a box of two corners without a drag; true when a point lay
// in it.
bool seBoxSelectFeaturePointsBetween(const Pt2i &corner1, const Pt2i &corner2, int kind);
void seSelectAllFeaturePoints(int kind);
// Points strictly inside the window polygon.
void sePolygonSelectFeaturePoints(const std::vector<Pt2i> &polygon, int kind);
