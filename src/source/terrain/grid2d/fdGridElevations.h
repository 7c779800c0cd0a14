#pragma once

#include <functional>
#include <map>
#include <vector>

class fdgridrecord;
struct fdcellrec;
struct farcrec;
namespace zyl {
class coveragerec;
}

// Elevations of a cell-centred 2-D grid from the terrain: a new dataset at
// the cell centres from the active DEM or TIN, and the cells along feature
// arcs set from the arcs' elevations.

// The dataset "DEM Elevations"; with `selectedOnly` the unselected cells keep
// the displayed dataset's values. False without an active DEM.
bool fdInterpolateDemElevations(fdgridrecord *grid, bool selectedOnly);
// The dataset "TIN Elevations" by natural neighbours with quadratic nodal
// functions; with `replace` it takes the displayed dataset's name and place.
// False without an active TIN.
bool fdInterpolateTinElevations(fdgridrecord *grid, bool selectedOnly, bool replace);
// Each cell along the arc takes the arc's elevation at the middle of the
// arc's piece inside it, plus the offset; true when any cell was set.
bool fdSetArcValuesToCells(fdgridrecord *grid, const farcrec *arc, double offset);
// Every channel arc of the coverage, with its offset.
void fdInterpolateStreamArcElevations(fdgridrecord *grid, zyl::coveragerec *coverage);
// One arc with offset 0; then, when asked, the file of its cells.
void fdInterpolateArcElevations(fdgridrecord *grid, const farcrec *arc, bool writeFile);
// The distinct cells under the arcs (walked from their ends) whose length of
// arc inside differs from 0, and the length of arc in each cell by id.
void fdGetArcCellLengths(const fdgridrecord *grid, const std::vector<const farcrec *> &arcs,
                         std::vector<fdcellrec *> &cells, std::map<int, double> &lengths);
// Asks for a text file and writes "i j length" for each cell under the arc;
// false when no file was chosen.
bool fdWriteArcCellsFile(const fdgridrecord *grid, const farcrec *arc);

// The elevation offset of a channel arc; the coverage attribute tables
// install it (none: 0).
std::function<double(const farcrec &)> &fdArcOffsetHook();
