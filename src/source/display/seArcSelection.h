#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <vector>

struct farcrec;
namespace zyl {
class coveragerec;
}

// Selecting the arcs of the active coverage. An arc's selected flag changes
// only through its own set-selected operation, which tells the arc list's
// listeners.

int seCountSelectedArcs();
// The count goes out; the last selected arc in list order is returned.
farcrec *seGetLastSelectedCovItem(int &count);
// The selected arcs in list order; their number (0 without a coverage).
int seGetSelectedArcs(std::vector<farcrec *> &arcs);
// Selects an unselected arc; unselects a selected one only when allowed.
void seToggleArc(farcrec *arc, bool remove);
// Every arc of the coverage (null: the active one); a redraw when any
// changed.
void seUnselectArcs(zyl::coveragerec *coverage);
// Selects every unselected visible arc, with `streamOnly` only the stream
// arcs; then a redraw.
void seSelectAllArcs(bool streamOnly);
void seSelectAllVisibleArcs();

// The arc with a segment nearer the click than 5 pixels, the nearest one;
// answers that segment's index along its arc.
int seFindClosestArc(const Pt2i &click, farcrec *&arc, bool &found);
// Flips the arc nearest the click; none: the miss beep. Whether one was
// found.
bool sePickArc(const Pt2i &click);
// Selects the visible arcs whose every point's pixel lies in the box dragged
// from the click (edges included); a click-sized box is a miss.
void seBoxSelectArcs(const Pt2i &click);
// The same test for a box of two corners, without drag or redraw; true when
// an arc lay inside (selected before or not).
bool seBoxSelectArcsBetween(const Pt2i &corner1, const Pt2i &corner2);
// Selects the visible arcs whose every point lies strictly inside the window
// polygon.
void sePolygonSelectArcs(const std::vector<Pt2i> &polygon);

// Whether the window pixel of every point of the arc (first node, vertices,
// last node) passes the test; stops at the first that fails.
bool seArcPixelsPass(const farcrec *arc, const std::function<bool(const Pt2i &)> &passes);
