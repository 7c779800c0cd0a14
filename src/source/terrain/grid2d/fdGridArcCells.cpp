#include "source/terrain/grid2d/fdGridArcCells.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/feature/flineutl.h"
#include "source/Feature/CoverageAttFunctions.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Appends the segment parameters (0 ... 1) at which it crosses the edges of
// one world axis.
void AddEdgeCrossings(const fdgridrecord &grid, int magnitude, double from, double to,
                      std::vector<double> &crossings) {
    if (from == to)
        return;
    const int count = fdCellsAlongAxis(&grid, magnitude);
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    for (int t = 0; t <= count; ++t) {
        const double edge = fdEdgeCoordinate(&grid, magnitude, t);
        if (edge > low && edge < high)
            crossings.push_back((edge - from) / (to - from));
    }
}

} // namespace

void fdGetSegmentCells(const fdgridrecord *grid, const Pt3d &from, const Pt3d &to,
                       std::vector<fdcellrec *> &cells, std::vector<double> &lengths) {
    cells.clear();
    lengths.clear();
    if (!grid)
        return;
    std::vector<double> crossings = {0.0, 1.0};
    AddEdgeCrossings(*grid, 1, from.x, to.x, crossings);
    AddEdgeCrossings(*grid, 2, from.y, to.y, crossings);
    std::sort(crossings.begin(), crossings.end());
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    for (std::size_t k = 1; k < crossings.size(); ++k) {
        const double part = crossings[k] - crossings[k - 1];
        if (part <= 0)
            continue;
        // The middle of each piece lies inside one cell.
        const double middle = (crossings[k] + crossings[k - 1]) / 2;
        fdcellrec *cell =
            fdFindCell(grid, from.x + (to.x - from.x) * middle, from.y + (to.y - from.y) * middle);
        if (!cell)
            continue;
        if (!cells.empty() && cells.back() == cell) {
            lengths.back() += part * length;
        } else {
            cells.push_back(cell);
            lengths.push_back(part * length);
        }
    }
}

void fdGetArcGridCells(const fdgridrecord *grid, const farcrec *arc,
                       std::vector<fdcellrec *> &cells, bool activeOnly) {
    if (!grid || !arc)
        return;
    std::vector<Pt3d> points;
    int count = 0;
    feGetArcPoints(arc, points, &count);
    auto add = [&cells, activeOnly](fdcellrec *cell) {
        if (cell && (!activeOnly || cell->active) &&
            std::find(cells.begin(), cells.end(), cell) == cells.end())
            cells.push_back(cell);
    };
    if (!points.empty())
        add(fdFindCell(grid, points.front().x, points.front().y));
    std::vector<fdcellrec *> crossed;
    std::vector<double> lengths;
    for (std::size_t k = 1; k < points.size(); ++k) {
        fdGetSegmentCells(grid, points[k - 1], points[k], crossed, lengths);
        for (fdcellrec *cell : crossed)
            add(cell);
    }
}

bool fdGetArcCells(std::vector<fdcellrec *> &cells, zyl::coveragerec *coverage, bool streamArcs) {
    cells.clear();
    coverage = coverage ? coverage : gssha::EModelControl::GetActiveCoverage();
    if (!coverage)
        return false;
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        if (streamArcs ? feArcIsStream(arc) : feIsChannelArc(arc))
            fdGetArcGridCells(fdCurrentGrid, arc, cells, false);
    return true;
}
