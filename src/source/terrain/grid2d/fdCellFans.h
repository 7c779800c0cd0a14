#pragma once

#include "source/terrain/grid2d/fdcellpolyset.h"

#include <array>
#include <functional>

struct fdgridframe;
struct cnContourOptions;

// The fans of eight triangles that a 2-D grid frame draws its cells with:
// each active cell is cut around its centre, the triangles' corners being
// the four corner nodes and the four edge midpoints of the frame's lattice.
// Cells are numbered row by row from the top; (r, c) are the lattice
// indices of a cell centre.

// The ring of lattice steps around a cell centre: W, NW, N, NE, E, SE, S,
// SW. Fan triangle k is (centre, ring k + 1, ring k): (C, NW, W) first.
inline constexpr int fdCellFanRing[8][2] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1},
                                            {0, 1},  {1, 1},   {1, 0},  {1, -1}};

// Every active cell gets its fan.
void fdBuildCellFans(fdgridframe *frame);
// One cell's fan again, flattened in block style and split at the contour
// range when the current options ask for it.
void fdBuildCellFan(fdgridframe *frame, int r, int c);
// The block-style and range adjustments of one built cell.
void fdAdjustCellFan(fdgridframe *frame, int r, int c);
// What colour fill does before it draws: builds the fans when the frame
// asks for it (adjusting every cell in block style). False when the frame
// has no lattice values (none, or an index map's ids) or no elevations.
bool fdPrepareCellFans(fdgridframe *frame);

// The polygons of one cell, as lists of display polygons.
fdcellpolyset fdGetCellPolys(const fdgridframe *frame, int cell);
// Keeps the set as the cell's polygons.
void fdStoreCellPolys(fdgridframe *frame, int cell, const fdcellpolyset &set);

// A polygon of a cell as drawn: its vertex count, (x, y, z, value) per
// vertex, a normal per vertex and the two polygon codes.
using fdCellPolyVisitor = std::function<void(int count, const std::array<double, 4> *points,
                                             const Pt3d *normals, int drawCode, int colourCode)>;
// Visits the cell's polygons with vertices: fan, above range, below range.
void fdForEachCellPoly(const fdgridframe *frame, int cell, const fdCellPolyVisitor &visit);
