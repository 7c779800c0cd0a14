#include "source/Hydrology/ValueGrids.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/general/gnProgressBar.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <string>

namespace {

template <class T> bool IsValueGridCellValid(const ValueGridOf<T> &a_grid, int a_col, int a_row) {
    return a_col >= 0 && a_row >= 0 && a_col < a_grid.numCols && a_row < a_grid.numRows &&
           a_grid.values[a_col][a_row] >= 0;
}

// The same test as the DEM's: valid cells on both sides of the cell in its
// column, its row or one of its diagonals.
template <class T>
bool IsEnclosedValueGridCell(const ValueGridOf<T> &a_grid, int a_col, int a_row) {
    static constexpr int kSides[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (const auto &side : kSides)
        if (IsValueGridCellValid(a_grid, a_col + side[0], a_row + side[1]) &&
            IsValueGridCellValid(a_grid, a_col - side[0], a_row - side[1]))
            return true;
    return false;
}

// Class values cannot be averaged, so an enclosed cell takes its nearest
// valid neighbour: the side cells before the corners.
template <class T> void FillValueGridNoData(ValueGridOf<T> &a_grid, const std::string &a_text) {
    static constexpr int kNeighbours[8][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                              {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    gnProgressBar progress;
    progress.Begin(a_text);
    const double cellCount = static_cast<double>(a_grid.numCols) * a_grid.numRows;
    for (int col = 0; col < a_grid.numCols; ++col) {
        for (int row = 0; row < a_grid.numRows; ++row) {
            if (a_grid.values[col][row] >= 0 || !IsEnclosedValueGridCell(a_grid, col, row))
                continue;
            for (const auto &offset : kNeighbours) {
                if (IsValueGridCellValid(a_grid, col + offset[0], row + offset[1])) {
                    a_grid.values[col][row] = a_grid.values[col + offset[0]][row + offset[1]];
                    break;
                }
            }
        }
        progress.Update((col + 1.0) * a_grid.numRows / cellCount);
    }
    progress.End();
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

} // namespace

RainfallGrid &dmRainfallGrid() {
    static RainfallGrid grid;
    return grid;
}

ClassGrid &dmSoilTypeGrid() {
    static ClassGrid grid;
    return grid;
}

ClassGrid &dmLandUseGrid() {
    static ClassGrid grid;
    return grid;
}

zyl::ETreeItem *&daRainGridItem() {
    static zyl::ETreeItem *item = nullptr;
    return item;
}

zyl::ETreeItem *&daLandUseGridItem() {
    static zyl::ETreeItem *item = nullptr;
    return item;
}

zyl::ETreeItem *&daSoilGridItem() {
    static zyl::ETreeItem *item = nullptr;
    return item;
}

void dmFreeFlowGrids() { dmRainfallGrid() = {}; }
void dmFreeSoilTypeGrid() { dmSoilTypeGrid() = {}; }
void dmFreeLandUseGrid() { dmLandUseGrid() = {}; }

void dmFillRainfallGridNoData() {
    FillValueGridNoData(dmRainfallGrid(), "Filling rainfall ZY_NODATA cells...");
}
void dmFillSoilTypeGridNoData() {
    FillValueGridNoData(dmSoilTypeGrid(), "Filling Soil type ZY_NODATA cells...");
}
void dmFillLandUseGridNoData() {
    FillValueGridNoData(dmLandUseGrid(), "Filling Landuse ZY_NODATA cells...");
}
