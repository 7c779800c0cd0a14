#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct vertexset;

// Selecting the vertices of the module's set: the active TIN's in the
// terrain data and drainage modules (which need vertices), the active
// scatter set's points in the others. A vertex at an outlet of the active
// hydrologic tree takes the outlet into the outlet list with it.

// The module's vertex set; null when it is missing or, for a TIN, empty.
vertexset *seModuleVertexSet();
// Empties the vertex list, first taking each listed outlet vertex's outlet
// out of the outlet list; a redraw when the list held any. Clears the
// all-vertices flag.
void seUnselectNodes();
// Toggles the vertex within 8 pixels of the click, with its outlet; none:
// the miss beep.
void sePickVertex(const Pt2i &click);
// Adds the vertices shown inside the dragged box (edges included); a
// click-sized box, or no vertex set, is a miss.
void seBoxSelectVertices(const Pt2i &start);
// Every vertex: on an empty list each at the head (the list ends in reverse
// order, outlets untouched), else the missing ones with their outlets at the
// tail. Sets the all-vertices flag.
void seSelectAllVertices();
// Adds the vertices shown inside or on the window polygon, with their
// outlets.
void sePolygonSelectVertices(const std::vector<Pt2i> &polygon);
