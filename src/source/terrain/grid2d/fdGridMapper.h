#pragma once

#include <vector>

class fdgridrecord;
struct fdcellrec;
struct fdgridparams;

// Relates every cell of a new (target) 2-D grid to the cells of the old
// (source) grid it overlaps, and carries the old grid's activity, datasets
// and index maps over to the new one.
struct fdgridmapper {
    fdgridrecord *source = nullptr;
    fdgridrecord *target = nullptr;
    // Per target cell: the source cell holding its centre, or null.
    std::vector<fdcellrec *> mappedCells;
    // Per target cell: the source cells it overlaps, its mapped cell first.
    std::vector<std::vector<fdcellrec *>> sourceCells;
    std::vector<unsigned char> targetActivity;
};

void fdNewGridMapper(fdgridmapper &mapper, fdgridrecord *source, fdgridrecord *target);
// Activity, index maps and scalar datasets of the source onto the target.
void fdMapGridToGrid(fdgridmapper &mapper);
// Replaces the active grid by one made from the parameters, with the old
// grid's data carried over; false when no grid could be made.
bool fdConvertActiveGrid(fdgridparams &params);
