#pragma once

#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

class fdgridrecord;
struct fdgridframe;
struct farcrec;
namespace zyl {
class coveragerec;
}

// Questions about locations on the 2-D grid's lattice surface: the cell,
// elevation and value at a point, the cell under a pixel, and polylines
// resampled where they cross grid lines and draped on the surface.

// The "Inactive Cells" display item; the grid display sets it.
extern bool fdInactiveCellsShown;

// The lattice indices of the cell centre under the point, clamped into the
// lattice.
void fdLatticeCellAtPoint(const fdgridframe *frame, double x, double y, int &row, int &col);
// 1 and the 1-based cell (rows from the top) whose intervals of the grid's
// coordinates hold the point; 0 outside.
int fdIndexMapCellAtPoint(const fdgridframe *frame, double x, double y, int &row, int &col);
// The z of the plane through the three points at (x, y).
double fdPlaneZ(const Pt3d &a, const Pt3d &b, const Pt3d &c, double x, double y);
// On the eight triangles of the cell under the point; 0 outside them.
double fdElevationAtPoint(const fdgridframe *frame, double x, double y);
// The same over the values; for an index map, the id of the cell under it.
double fdValueAtPoint(const fdgridframe *frame, double x, double y);

// True and the 1-based cell whose outline on the screen holds the pixel.
bool fdPickActiveCell(const fdgridframe *frame, const Pt2i &pixel, int &row, int &col);
bool fdPickInactiveCell(const fdgridframe *frame, const Pt2i &pixel, int &row, int &col);
// The active pick, else the inactive one while the inactive cells are shown.
bool fdPickCell(const fdgridframe *frame, const Pt2i &pixel, int &row, int &col);

// A point of a polyline being resampled: 1 taken from the polyline, -1
// inserted at a grid line; its cell is the one under the segment it starts.
struct fdGridTracePointRec {
    double x = 0;
    double y = 0;
    double z = 0;
    int row = 0;
    int col = 0;
    int flag = 0;
    std::unique_ptr<fdGridTracePointRec> next;
};

void fdGridTracePoint(fdGridTracePointRec &trace, const Pt3d &point, int flag);
fdGridTracePointRec *fdGridTraceInsertAfter(fdGridTracePointRec &trace, const Pt3d &point,
                                            int flag);
// Inserts points where the trace crosses the grid's column and row lines,
// gives each point its cell and the surface's elevation.
void fdSplitTraceAtGridLines(const fdgridframe *frame, fdGridTracePointRec &first);
// Gives an arc of the active GSSHA coverage the surface's elevations, with
// new vertices at the grid lines it crosses; other arcs stay.
void fdDrapeArcOnGrid(const fdgridframe *frame, farcrec *arc, zyl::coveragerec *coverage);
// Replaces the points by the resampled, draped trace.
void fdDrapePointsOnGrid(const fdgridframe *frame, std::vector<Pt3d> &points);
// Gives the arc's nodes and vertices the points, adding vertices for the
// points left over.
void fdWriteArcProfile(const std::vector<Pt3d> &points, farcrec *arc, zyl::coveragerec *coverage);
// The shown index map's id of an active cell.
void fdSetIndexMapCellId(fdgridframe *frame, int row, int col, int id);
