#include "source/terrain/dem/DemServices.h"

#include "source/terrain/dem/DemList.h"

#include <cmath>
#include <limits>

using zyl::dem::demcell;
using zyl::dem::DemCellHit;
using zyl::dem::DemCorner;

bool dmHaveActiveDem() { return zyl::dem::GetActiveDem() != nullptr; }

DemPointElevation dmDemElevationAtPoint(double a_x, double a_y, double a_z) {
    const auto dem = zyl::dem::GetActiveDem();
    if (dem) {
        const DemCellHit hit = dem->CellAt(a_x, a_y);
        if (!hit.noData)
            return {dem->CellCornerValues(hit.col, hit.row, a_x, a_y), false};
    }
    return {a_z, true};
}

DemElevationRange dmGetElevationRange() {
    const auto dem = zyl::dem::GetActiveDem();
    DemElevationRange range;
    bool any = false;
    for (const demcell &cell : dem->cells.Values()) {
        if (!cell.IsActive())
            continue;
        if (!any || cell.elevation < range.min)
            range.min = cell.elevation;
        if (!any || cell.elevation > range.max)
            range.max = cell.elevation;
        any = true;
    }
    return range;
}

bool dmGetSelectedElevationRange(DemElevationRange &a_range) {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem)
        return false;
    a_range.min = std::numeric_limits<double>::max();
    a_range.max = -std::numeric_limits<double>::max();
    bool any = false;
    for (const demcell &cell : dem->cells.Values()) {
        if (!cell.IsActive() || !(cell.flags & zyl::dem::kCellSelected))
            continue;
        a_range.min = std::min<double>(a_range.min, cell.elevation);
        a_range.max = std::max<double>(a_range.max, cell.elevation);
        any = true;
    }
    return any;
}

DemNearestCell dmFindNearestActiveCell(double a_x, double a_y) {
    const auto dem = zyl::dem::GetActiveDem();
    DemNearestCell nearest{std::numeric_limits<double>::max(), -1, -1};
    for (std::int32_t c = 0; c < dem->NumCols(); ++c)
        for (std::int32_t r = dem->NumRows() - 1; r >= 0; --r) {
            if (!dem->cells[c][r].IsActive())
                continue;
            const double distance = std::hypot(a_x - (dem->GetXMin() + c * dem->GetDx()),
                                               a_y - (dem->GetYMin() + r * dem->GetDy()));
            if (distance < nearest.distance)
                nearest = {distance, c, r};
        }
    return nearest;
}

namespace {

template <typename T, typename IsPresent>
double InterpolateValueGrid(std::int32_t a_col, std::int32_t a_row, double a_x, double a_y,
                            const DemValueGrid<T> &a_grid, IsPresent a_isPresent) {
    const auto corner = [&](std::int32_t c, std::int32_t r) -> DemCorner {
        if (c < 0 || r < 0 || c >= a_grid.numCols || r >= a_grid.numRows)
            return {};
        const T value = a_grid.columns[c][r];
        return {static_cast<double>(value), a_isPresent(value)};
    };
    const zyl::dem::DemCorners corners{corner(a_col, a_row), corner(a_col + 1, a_row),
                                       corner(a_col, a_row + 1), corner(a_col + 1, a_row + 1)};
    const double u = (a_x - (a_grid.xMin + a_col * a_grid.dx)) / a_grid.dx;
    const double t = (a_y - (a_grid.yMin + a_row * a_grid.dy)) / a_grid.dy;
    return zyl::dem::BilinearFromCorners(corners, u, t)
        .value_or(static_cast<double>(a_grid.columns[a_col][a_row]));
}

} // namespace

DemCellHit dmFindCellInGrid(double a_dx, double a_dy, double a_xMin, double a_yMin, double a_x,
                            double a_y, std::int32_t a_numCols, std::int32_t a_numRows) {
    DemCellHit hit;
    hit.col = zyl::dem::NearestCentreIndex(a_x, a_xMin, a_dx, a_numCols);
    hit.row = zyl::dem::NearestCentreIndex(a_y, a_yMin, a_dy, a_numRows);
    hit.noData = hit.col < 0 || hit.row < 0;
    return hit;
}

double dmInterpolateIntGrid(std::int32_t a_col, std::int32_t a_row, double a_x, double a_y,
                            const DemValueGrid<std::int32_t> &a_grid, std::int32_t a_noData) {
    return InterpolateValueGrid(a_col, a_row, a_x, a_y, a_grid,
                                [a_noData](std::int32_t value) { return value != a_noData; });
}

double dmInterpolateRealGrid(std::int32_t a_col, std::int32_t a_row, double a_x, double a_y,
                             const DemValueGrid<double> &a_grid, double a_noData) {
    return InterpolateValueGrid(a_col, a_row, a_x, a_y, a_grid, [a_noData](double value) {
        return std::fabs(value - a_noData) >= 1e-6;
    });
}
