#pragma once

#include <string>

struct fdgridframe;

// How the 2-D grid's cells are outlined ("Cells" of the grid's display).
struct fdCellsDisplay {
    int width = 1;
    bool on = true;
};
fdCellsDisplay &fdCellsDisplayAttribute();

// Writes every active cell of the frame's grid (else the current grid) to a
// KMZ file as a polygon in geographic coordinates, grouped by the cell's
// index map id and coloured by the group's place among the ids, round the
// active dataset's colour list.
void fdExportIndexMapKmz(fdgridframe *frame, const std::string &path);
