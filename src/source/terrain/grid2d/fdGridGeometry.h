#pragma once

#include "zylng/geometry/Pt.h"

#include <array>
#include <vector>

class fdgridrecord;
struct fdcellrec;
struct fdnoderec;
struct fdgridparams;

// Numbering, lookup and locations of the 2-D grid. Axis codes: 1 x, 2 y,
// 3 z, negative for the falling direction. Cells are numbered
// j + (i - 1) x (cells along j) and nodes j + (i - 1) x (cells along j + 1),
// i and j counted from 1 along the grid's i and j axes; the default grid
// (i along -y, j along x) counts rows from the top and columns from the left.

// The cell count along an axis code (either sign); 0 for other codes.
int fdCellsAlongAxis(const fdgridrecord *grid, int axis);
// The cell counts along the grid's i and j axes; a null grid or an axis pair
// that is not a plan pair leaves both unchanged.
void fdGetPlanDimensions(const fdgridrecord *grid, int &first, int &second);
// The edge `t` (0 at the axis's begin) along the world axis of magnitude 1,
// 2 or 3: the grid's own edge, else evenly spaced over its extents.
double fdEdgeCoordinate(const fdgridrecord *grid, int magnitude, int t);

// The id of (i, j) with the row length of the axis `code`; a code outside
// +-1 ... +-3 is the row length itself.
int fdNodeIndex(const fdgridrecord *grid, int i, int j, int code);
int fdCellIndex(const fdgridrecord *grid, int i, int j, int code);
// The cell, or null outside 1 ... numY by 1 ... numX.
fdcellrec *fdGetCell(const fdgridrecord *grid, int i, int j);
// The node; callers pass a pair inside the grid.
fdnoderec *fdGetNode(const fdgridrecord *grid, int i, int j);

// Locations from the current grid frame when it is bound to the grid, else
// from the grid's edges; z is the frame's elevation (the record's value
// without a frame), the default plane value for an inactive cell.
Pt3d fdGetNodeLocation(const fdgridrecord *grid, int node);
Pt3d fdGetNodeLocationAt(const fdgridrecord *grid, int i, int j);
Pt3d fdGetCellCenter(const fdgridrecord *grid, int cell);
// From the edges of the default orientation; z 0.
Pt3d fdGetCellCenterFromEdges(const fdgridrecord *grid, int i, int j);
// The corners of the cell's edges; without a cell the largest float, and its
// negative for the high corner.
Pt3d fdGetCellLowCorner(const fdgridrecord *grid, const fdcellrec *cell);
Pt3d fdGetCellHighCorner(const fdgridrecord *grid, const fdcellrec *cell);

// The cell holding the point within 1e-6; a point on an interior edge
// belongs to the cell of smaller position along the axis. The caller presets
// i and j to -1; true when both were found.
bool fdFindCellIJ(const fdgridrecord *grid, const Pt3d &point, int &i, int &j);
// The cell holding the point, or null.
fdcellrec *fdFindCell(const fdgridrecord *grid, double x, double y);
// The node of the active grid nearest to the point (ties to the smaller
// edge), or null outside the grid.
fdnoderec *fdFindNearestNode(const Pt3d &point);

// Direction 0 i + 1, 1 i - 1, 2 j + 1, 3 j - 1; null past the grid.
fdnoderec *fdGetNeighbourNode(const fdgridrecord *grid, const fdnoderec *node, int direction);
fdcellrec *fdGetNeighbourCell(const fdgridrecord *grid, const fdcellrec *cell, int direction);
// The node ids one step along +x, -x, +y, -y, +z, -z; -1 off the grid.
std::array<int, 6> fdGetNodeNeighbours(const fdgridrecord *grid, int node);
// The (i, j) of the cells on either side of the edge between two nodes;
// -1 where there is no cell or the nodes do not share a row or column.
void fdGetEdgeCells(const fdgridrecord *grid, const fdnoderec &a, const fdnoderec &b, int &cellAI,
                    int &cellAJ, int &cellBI, int &cellBJ);
// Nodes (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1).
std::vector<int> fdGetCellCornerNodes(const fdgridrecord *grid, int cell);
// The same, reversed for the grids whose k axis makes them left-handed.
std::array<int, 4> fdGetCellCornerNodesOriented(const fdgridrecord *grid, const fdcellrec &cell);
// The existing cells among (i, j), (i, j - 1), (i - 1, j), (i - 1, j - 1).
std::vector<int> fdGetNodeCells(const fdgridrecord *grid, int node);

// The range of the active grid's selected cell (or node) values; false when
// none is selected, which leaves the range at +-DBL_MAX reversed.
bool fdGetSelectedValueRange(double &min, double &max);

// The active grid's axes as the model data file's handedness, origin
// corner and direction.
void fdGetGridOrientationCodes(int &handedness, int &corner, int &direction);
// The inverse: the creation parameters' i and j axis codes.
void fdSetOrientationFromCodes(int handedness, int direction, fdgridparams &params);
