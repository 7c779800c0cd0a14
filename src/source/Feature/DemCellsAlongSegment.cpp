#include "source/Feature/DemCellsAlongSegment.h"

#include "source/terrain/dem/demrecord.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Walking one axis of the grid in cell units: the cell index, its step and
// the segment parameters at which the next cell border comes and recurs.
struct DemSegmentAxis {
    int cell;
    int step;
    double nextBorder;
    double borderSpacing;

    DemSegmentAxis(double a_from, double a_to, int a_cell) : cell(a_cell) {
        const double span = a_to - a_from;
        step = span > 0 ? 1 : span < 0 ? -1 : 0;
        borderSpacing = step ? 1.0 / std::fabs(span) : std::numeric_limits<double>::infinity();
        const double border = step > 0 ? std::floor(a_from) + 1.0 : std::floor(a_from);
        nextBorder = step ? (border - a_from) / span : std::numeric_limits<double>::infinity();
    }
};

} // namespace

void feDemCellsAlongSegment(const zyl::dem::demrecord &a_dem, double a_x1, double a_y1, double a_x2,
                            double a_y2, std::vector<DemCellIndex> &a_cells) {
    const zyl::dem::DemCellHit first = a_dem.CellAt(a_x1, a_y1);
    const zyl::dem::DemCellHit last = a_dem.CellAt(a_x2, a_y2);
    if (first.noData || last.noData)
        return;
    // Cell i covers the units [i, i + 1) once shifted by half a cell, as CellAt rounds.
    const auto units = [](double a_value, double a_origin, double a_size) {
        return (a_value - a_origin) / a_size + 0.5;
    };
    DemSegmentAxis x(units(a_x1, a_dem.GetXMin(), a_dem.GetDx()),
                     units(a_x2, a_dem.GetXMin(), a_dem.GetDx()), first.col);
    DemSegmentAxis y(units(a_y1, a_dem.GetYMin(), a_dem.GetDy()),
                     units(a_y2, a_dem.GetYMin(), a_dem.GetDy()), first.row);
    const int steps = std::abs(last.col - first.col) + std::abs(last.row - first.row);
    for (int taken = 0; taken < steps && (x.cell != last.col || y.cell != last.row); ++taken) {
        DemSegmentAxis &axis = x.nextBorder <= y.nextBorder ? x : y;
        axis.cell += axis.step;
        axis.nextBorder += axis.borderSpacing;
        if (x.cell >= 0 && x.cell < a_dem.NumCols() && y.cell >= 0 && y.cell < a_dem.NumRows() &&
            a_dem.cells[x.cell][y.cell].IsActive())
            a_cells.emplace_back(x.cell, y.cell);
    }
}
