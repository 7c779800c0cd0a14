#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct fdgridframe;

// What the 2-D grid's display items draw, worked out on the frame's lattice
// without drawing: grid lines, boundary, pits, flow arrows and labels.
// Positions (r, c) are lattice indices; cells are given by their centres.

// A lattice segment to draw: both ends are active.
using fdLatticeSegmentSink = std::function<void(int r1, int c1, int r2, int c2)>;
// A segment in space.
using fdSegmentSink = std::function<void(const Pt3d &from, const Pt3d &to)>;

// Every cell edge as two half segments through its midpoint, so the lines
// follow the smoothed surface. Escape after a node row sets `abort`.
void fdWalkGridLines(const fdgridframe *frame, const fdLatticeSegmentSink &sink, bool &abort);
// The same for the edges between cells of different states (a cell outside
// the lattice counts as inactive).
void fdWalkGridBoundary(const fdgridframe *frame, const fdLatticeSegmentSink &sink, bool &abort);
// Block style: every active cell's square at its centre's elevation, and a
// vertical cliff at every node between the elevations of its active cells.
void fdWalkBlockGridLines(const fdgridframe *frame, const fdSegmentSink &sink);
// Block style: the sides of active cells whose neighbour differs in state.
void fdWalkBlockBoundary(const fdgridframe *frame, const fdSegmentSink &sink);

// The four corner nodes of a cell centre, NW, NE, SE, SW, at elevation z.
void fdCellCorners(const fdgridframe *frame, int r, int c, double z, Pt3d (&corners)[4]);

// state(r1, c1) XOR state(r2, c2), a position outside counting as 0.
int fdLatticeStateDiffers(const fdgridframe *frame, int r1, int c1, int r2, int c2);
// The same on the centres of 1-based cells.
int fdFrameCellStateDiffers(const fdgridframe *frame, int i1, int j1, int i2, int j2);

// False for an active cell lower than each of its active four neighbours.
bool fdCellNotPit(const fdgridframe *frame, int r, int c);
// The pits inside the border, except those in the outlet cell's row or
// column (1-based; -1 when the outlet is not known).
std::vector<std::pair<int, int>> fdDigitalDamCells(const fdgridframe *frame, int outletRow,
                                                   int outletCol);

// A flow arrow between two neighbouring cells: its shaft as two
// quadrilaterals (the halves either side of the shared edge) and its head,
// lifted 0.5 above the surface.
struct fdFlowArrow {
    Pt3d shaft[2][4];
    Pt3d head[3];
};
// An arrow across every shared edge of active neighbours, its head on the
// lower cell (the right or lower one when equal).
std::vector<fdFlowArrow> fdFlowArrows(const fdgridframe *frame);

// The three lattice positions of the edge shared by two neighbouring
// 1-based cells: one end, the midpoint, the other end.
void fdCellPairEdge(int i1, int j1, int i2, int j2, int (&positions)[3][2]);

// The active cell centres for which the test (on the 1-based cell) holds.
std::vector<std::pair<int, int>> fdActiveCellsWhere(const fdgridframe *frame,
                                                    const std::function<bool(int, int)> &test);
// The labels of a cell centre: its elevation, and its value (an index
// map's id as an integer).
std::string fdElevationLabelText(const fdgridframe *frame, int r, int c);
std::string fdValueLabelText(const fdgridframe *frame, int r, int c);
