#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <vector>

class fdgridrecord;
struct fpolyrec;

// The activity of the active 2-D grid's cells and nodes: kept consistent
// between the two and set from polygons. Each change refreshes the current
// grid frame's lattice.

// Rebuilds the current grid frame's lattice after the activity changed.
void fdRefreshActivityLattice();
// Every cell of a cell-centred grid, or node of a mesh-centred one.
void fdInactivateAll();
// The cells around the node.
void fdInactivateNodeCells(int node);
// The cells around the node whose four corner nodes are all active.
void fdActivateCellsOfNode(int node);
// The corner nodes of the cells around the node that are left without an
// active cell.
void fdInactivateNodesWithoutActiveCells(int node);
// Active strictly inside the closed polygon, inactive elsewhere.
void fdActivateInsidePolygon(const std::vector<Pt3d> &polygon);
// Activates what lies inside or on the polygon's outer loop and outside its
// holes; the rest stays as it was.
void fdActivateInsideBoundary(const fpolyrec *polygon);
// The cells under the stream arcs of the active coverage.
void fdActivateStreamCells();
// Activates inside the given polygons, else the selected ones, else one the
// user enters; then the stream cells, and the grid's elevations from the
// background.
void fdActivateInsideWatershed(const std::vector<fpolyrec *> *polygons);

// The background elevation interpolation that follows an activation; the
// GSSHA dialogs install it.
std::function<void(fdgridrecord *)> &fdBackgroundInterpolationHook();
