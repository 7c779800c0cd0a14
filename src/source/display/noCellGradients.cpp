#include "source/display/noCellGradients.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct CellGradients {
    std::vector<double> x;
    std::vector<double> y;
};

CellGradients &CurrentGradients() {
    static CellGradients gradients;
    return gradients;
}

CellGradients &SavedGradients() {
    static CellGradients gradients;
    return gradients;
}

// The slope of the values along one plan direction (di, dj) at cell (i, j),
// against the coordinate that direction runs along.
double SlopeAlong(const fdgridrecord &grid, const float *values, int i, int j, int di, int dj,
                  int first, int second, int axis) {
    auto activeCell = [&](int ci, int cj) {
        return ci >= 1 && ci <= first && cj >= 1 && cj <= second &&
               grid.cells[fdCellIndex(&grid, ci, cj, grid.jaxis) - 1]->active;
    };
    auto coordinate = [&](int ci, int cj) {
        const Pt3d centre = fdGetCellCenter(&grid, fdCellIndex(&grid, ci, cj, grid.jaxis));
        return std::abs(axis) == 1 ? centre.x : centre.y;
    };
    const bool before = activeCell(i - di, j - dj);
    const bool after = activeCell(i + di, j + dj);
    if (!before && !after)
        return 0;
    const int fromI = before ? i - di : i, fromJ = before ? j - dj : j;
    const int toI = after ? i + di : i, toJ = after ? j + dj : j;
    const double run = coordinate(toI, toJ) - coordinate(fromI, fromJ);
    if (run == 0)
        return 0;
    return (values[fdCellIndex(&grid, toI, toJ, grid.jaxis) - 1] -
            values[fdCellIndex(&grid, fromI, fromJ, grid.jaxis) - 1]) /
           run;
}

} // namespace

void noComputeCellGradients(const fdgridrecord *grid, const float *values) {
    CellGradients &gradients = CurrentGradients();
    gradients = CellGradients();
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid, first, second);
    const auto count = static_cast<std::size_t>(first * second);
    if (!grid || !values || grid->cells.size() < count)
        return;
    gradients.x.assign(count, 0);
    gradients.y.assign(count, 0);
    for (int i = 1; i <= first; ++i)
        for (int j = 1; j <= second; ++j) {
            const int cell = fdCellIndex(grid, i, j, grid->jaxis);
            if (!grid->cells[cell - 1]->active)
                continue;
            const double alongI = SlopeAlong(*grid, values, i, j, 1, 0, first, second, grid->iaxis);
            const double alongJ = SlopeAlong(*grid, values, i, j, 0, 1, first, second, grid->jaxis);
            (std::abs(grid->iaxis) == 1 ? gradients.x : gradients.y)[cell - 1] = alongI;
            (std::abs(grid->jaxis) == 1 ? gradients.x : gradients.y)[cell - 1] = alongJ;
        }
}

void noSaveCellGradients(int cellCount) {
    SavedGradients() = std::move(CurrentGradients());
    const auto count = static_cast<std::size_t>(std::max(cellCount, 0));
    CurrentGradients().x.assign(count, 0);
    CurrentGradients().y.assign(count, 0);
}

void noRestoreCellGradients() { CurrentGradients() = std::move(SavedGradients()); }

bool noInterpolateNodeValue(const fdgridrecord *grid, const Pt3d &location, int node,
                            const float *values, double &value) {
    const CellGradients &gradients = CurrentGradients();
    double weights = 0;
    double sum = 0;
    double low = 0;
    double high = 0;
    bool any = false;
    for (const int cell : fdGetNodeCells(grid, node)) {
        if (!grid->cells[cell - 1]->active)
            continue;
        const Pt3d centre = fdGetCellCenter(grid, cell);
        const double dx = location.x - centre.x;
        const double dy = location.y - centre.y;
        const double cellValue = values[cell - 1];
        const bool sloped = static_cast<std::size_t>(cell) <= gradients.x.size();
        const double carried =
            cellValue + (sloped ? gradients.x[cell - 1] * dx + gradients.y[cell - 1] * dy : 0);
        const double weight = 1 / std::max(dx * dx + dy * dy, 1e-20);
        sum += carried * weight;
        weights += weight;
        low = any ? std::min(low, cellValue) : cellValue;
        high = any ? std::max(high, cellValue) : cellValue;
        any = true;
    }
    if (!any)
        return false;
    value = std::clamp(sum / weights, low, high);
    return true;
}
