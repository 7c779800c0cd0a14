#include "source/terrain/reproject/ReprojectValueGrids.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/latlon/LaGetReprojection.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressBar.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/display/dpFrameAll.h"
#include "source/terrain/reproject/ReprojectLattice.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kNoDataValue = -9999;
constexpr int kMaxCellsWithoutProgress = 500;

// What differs between the three grids.
template <class Grid> struct ValueGridKind {
    Grid &grid;
    const char *progressText;
    const char *errorText;
    const char *objectName;
    void (*freeGrid)();
    void (*fillNoData)();
    bool busy;
};

ValueGridKind<RainfallGrid> RainfallGridKind() {
    return {dmRainfallGrid(),
            "Performing rainfall grid reprojections...",
            "Error transforming rainfall grid data. Please make sure that the projections chosen "
            "are correct.",
            "Rainfall grid",
            dmFreeFlowGrids,
            dmFillRainfallGridNoData,
            false};
}

ValueGridKind<ClassGrid> SoilTypeGridKind() {
    return {dmSoilTypeGrid(),
            "Performing soil type grid reprojections...",
            "Error transforming soil grid data. Please make sure that the projections chosen are "
            "correct.",
            "Soil type grid",
            dmFreeSoilTypeGrid,
            dmFillSoilTypeGridNoData,
            true};
}

ValueGridKind<ClassGrid> LandUseGridKind() {
    return {dmLandUseGrid(),
            "Performing land use grid reprojections...",
            "Error transforming land use grid data. Please make sure that the projections chosen "
            "are correct.",
            "Land use grid",
            dmFreeLandUseGrid,
            dmFillLandUseGridNoData,
            true};
}

template <class Grid>
void ReprojectValueGrid(const ValueGridKind<Grid> &a_kind, const zyl::LaCoordinateSystem &a_from,
                        const zyl::LaCoordinateSystem &a_to) {
    const Grid &grid = a_kind.grid;
    if (!grid.Exists())
        return;
    std::unique_ptr<zyl::feedback::BusyScope> busy;
    if (a_kind.busy)
        busy = std::make_unique<zyl::feedback::BusyScope>(zyl::feedback::GetBusySignal());
    const double cellCount = static_cast<double>(grid.numCols) * grid.numRows;
    const bool showProgress = cellCount > kMaxCellsWithoutProgress;
    gnProgressBar progress;
    if (showProgress)
        progress.Begin(a_kind.progressText, 0);

    const GridLattice lattice{grid.xMin, grid.xMax, grid.yMin,    grid.yMax,
                              grid.dx,   grid.dy,   grid.numCols, grid.numRows};
    GridLattice target;
    if (!ReprojectLatticeCorners(lattice, 0.01, 1, a_from, a_to, target)) {
        gnShowMessage(gnMessageError, a_kind.errorText, false);
        return;
    }
    std::vector<std::vector<typename Grid::Value>> values(
        target.numCols, std::vector<typename Grid::Value>(
                            target.numRows, static_cast<typename Grid::Value>(kNoDataValue)));

    // A conversion that fails must not leave a grid of unconverted points.
    const bool allConverted = ConvertLatticeCells(
        lattice, target, a_from, a_to,
        [&grid](std::int32_t a_col, std::int32_t a_row, double &) {
            return grid.values[a_col][a_row] >= 0;
        },
        [&](std::int32_t a_col, std::int32_t a_row, std::int32_t a_targetCol,
            std::int32_t a_targetRow,
            const Pt3d &) { values[a_targetCol][a_targetRow] = grid.values[a_col][a_row]; },
        [&](double a_fraction) {
            if (showProgress)
                progress.Update(a_fraction);
        });
    if (!allConverted) {
        gnShowMessage(gnMessageError, a_kind.errorText, false);
        return;
    }

    a_kind.freeGrid();
    Grid &replaced = a_kind.grid;
    replaced.values = std::move(values);
    replaced.xMin = target.xMin;
    replaced.xMax = target.xMax;
    replaced.yMin = target.yMin;
    replaced.yMax = target.yMax;
    replaced.dx = target.dx;
    replaced.dy = target.dy;
    replaced.numCols = target.numCols;
    replaced.numRows = target.numRows;
    a_kind.fillNoData();
}

template <class Grid> void ReprojectValueGridObject(const ValueGridKind<Grid> &a_kind) {
    const Grid &grid = a_kind.grid;
    if (!grid.Exists()) {
        gnShowMessage(gnMessageError, "There is nothing to reproject.", false);
        return;
    }
    zyl::LaCoordinateSystem from(zyl::LaLatlon::CurrentCoordSys());
    zyl::LaCoordinateSystem to;
    if (!zyl::LaGetReprojection(grid.xMin, grid.xMax, grid.yMin, grid.yMax, from, to, false,
                                a_kind.objectName))
        return;
    LaGetLatlon().SetCurrentCoordSys(to);
    ReprojectValueGrid(a_kind, from, to);
    dpFrameAll();
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

} // namespace

void ReprojectRainfallGrid(const zyl::LaCoordinateSystem &a_from,
                           const zyl::LaCoordinateSystem &a_to) {
    ReprojectValueGrid(RainfallGridKind(), a_from, a_to);
}

void ReprojectSoilTypeGrid(const zyl::LaCoordinateSystem &a_from,
                           const zyl::LaCoordinateSystem &a_to) {
    ReprojectValueGrid(SoilTypeGridKind(), a_from, a_to);
}

void ReprojectLandUseGrid(const zyl::LaCoordinateSystem &a_from,
                          const zyl::LaCoordinateSystem &a_to) {
    ReprojectValueGrid(LandUseGridKind(), a_from, a_to);
}

void ReprojectRainfallGridObject() { ReprojectValueGridObject(RainfallGridKind()); }
void ReprojectSoilTypeGridObject() { ReprojectValueGridObject(SoilTypeGridKind()); }
void ReprojectLandUseGridObject() { ReprojectValueGridObject(LandUseGridKind()); }
