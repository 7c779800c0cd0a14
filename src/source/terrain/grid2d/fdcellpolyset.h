#pragma once

#include "source/terrain/grid2d/drawpolyrecord.h"

#include <memory>
#include <vector>

// The display polygons of one 2-D grid cell: its fan of eight triangles and
// the parts of them cut off above and below the contour range.
struct fdcellpolyset {
    std::vector<std::shared_ptr<drawpolyrecord>> fan;
    std::vector<std::shared_ptr<drawpolyrecord>> aboveRange;
    std::vector<std::shared_ptr<drawpolyrecord>> belowRange;
    bool built = false;
};

// Empties the three lists of a built set.
void fdClearCellPolys(fdcellpolyset &set);
void fdAppendCellPoly(std::vector<std::shared_ptr<drawpolyrecord>> &list,
                      std::shared_ptr<drawpolyrecord> polygon);
// Every vertex at the elevation with an upward normal.
void fdFlattenCellPolys(fdcellpolyset &set, double elevation);
// Moves the parts of the fan above the level into aboveRange (below it into
// belowRange); nothing unless the set is built.
void fdSplitCellAbove(fdcellpolyset &set, double level);
void fdSplitCellBelow(fdcellpolyset &set, double level);
