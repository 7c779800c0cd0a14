#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

class fdgridrecord;
struct fdcellrec;
struct farcrec;
namespace zyl {
class coveragerec;
}

// The cells of a 2-D grid that segments and feature arcs cross.

// The cells the segment crosses from `from` to `to`, in order, with the plan
// length of the segment inside each; the parts outside the grid are left out.
void fdGetSegmentCells(const fdgridrecord *grid, const Pt3d &from, const Pt3d &to,
                       std::vector<fdcellrec *> &cells, std::vector<double> &lengths);
// Appends the cells under the arc not yet in `cells`: the cell of its first
// point, then the cells each segment crosses; inactive ones left out when
// asked.
void fdGetArcGridCells(const fdgridrecord *grid, const farcrec *arc,
                       std::vector<fdcellrec *> &cells, bool activeOnly);
// The active grid's cells under the stream arcs (else the channel arcs) of
// the coverage, else of the active GSSHA coverage; false without one.
bool fdGetArcCells(std::vector<fdcellrec *> &cells, zyl::coveragerec *coverage, bool streamArcs);
