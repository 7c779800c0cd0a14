#pragma once

#include <array>
#include <vector>

struct fdgridframe;
namespace zyl {
struct displayattribute;
}

// The 2-D grid's display items other than its contours, each drawn with
// its display attribute made current first. An unbound frame or one
// without cells draws nothing.

// A 3-D line between two positions when both are active.
void fdDrawLatticeSegment(const fdgridframe *frame, int r1, int c1, int r2, int c2);
// Smoothed grid lines and boundary; Escape between node rows sets `abort`.
void fdDrawGridLines(const fdgridframe *frame, bool &abort);
void fdDrawGridBoundary(const fdgridframe *frame, bool &abort);
void fdDrawBlockGridLines(const fdgridframe *frame);
void fdDrawBlockBoundary(const fdgridframe *frame);
// The "Cells" and "Grid Boundary" items in the current cell style.
void fdDrawGridCellsItem(const fdgridframe *frame, bool &abort);
void fdDrawGridBoundaryItem(const fdgridframe *frame, bool &abort);
void fdDrawNodes(const fdgridframe *frame);
void fdDrawInactiveCells(const fdgridframe *frame);
// The shared edges of the pairs of neighbouring cells, one list per arc;
// a pair is (row 1, column 1, row 2, column 2), 1-based.
void fdDrawCellPairEdges(const fdgridframe *frame,
                         const std::vector<std::vector<std::array<int, 4>>> &pairs);
void fdDrawElevationLabels(const fdgridframe *frame);
void fdDrawValueLabels(const fdgridframe *frame);
// The cell's eight triangles filled in the attribute's colour.
void fdDrawCellFlat(const fdgridframe *frame, int r, int c, zyl::displayattribute &attribute);
void fdDrawLakeMinCells(const fdgridframe *frame);
void fdDrawLakeInitCells(const fdgridframe *frame);
void fdDrawLakeMaxCells(const fdgridframe *frame);
void fdDrawWetlandCells(const fdgridframe *frame);
void fdDrawDepressionCells(const fdgridframe *frame);
void fdDrawFlowVectors(const fdgridframe *frame);
void fdDrawDigitalDams(const fdgridframe *frame);
