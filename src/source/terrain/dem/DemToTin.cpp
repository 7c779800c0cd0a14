#include "source/terrain/dem/DemToTin.h"

#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemColumns.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <cmath>

using zyl::dem::demrecord;

namespace {

constexpr int kDemTinDisplayFlag = 97;

bool IsActiveCell(const demrecord &a_dem, std::int32_t a_col, std::int32_t a_row) {
    return a_col >= 0 && a_row >= 0 && a_col < a_dem.NumCols() && a_row < a_dem.NumRows() &&
           a_dem.cells[a_col][a_row].IsActive();
}

// Calls a_visit(c, r) for each of the eight neighbours of (c, r) that lie
// in the grid and are active.
template <typename Visit>
void ForActiveNeighbours(const demrecord &a_dem, std::int32_t a_col, std::int32_t a_row,
                         Visit a_visit) {
    for (std::int32_t i = -1; i <= 1; ++i)
        for (std::int32_t j = -1; j <= 1; ++j)
            if ((i != 0 || j != 0) && IsActiveCell(a_dem, a_col + i, a_row + j))
                a_visit(a_col + i, a_row + j);
}

DemCellCurvature CellCurvature(const demrecord &a_dem, std::int32_t a_col, std::int32_t a_row) {
    DemCellCurvature result;
    double sum = 0;
    ForActiveNeighbours(a_dem, a_col, a_row, [&](std::int32_t c, std::int32_t r) {
        sum += a_dem.cells[c][r].elevation;
        ++result.count;
    });
    result.curvature = std::fabs(result.count * double(a_dem.cells[a_col][a_row].elevation) - sum);
    return result;
}

// The curvature of a cell and the number of its active neighbours, which
// the rank then replaces.
struct CurvatureAndRank {
    double curvature;
    double countThenRank;
};

zyl::dem::DemColumns<CurvatureAndRank> CellRanks(const demrecord &a_dem) {
    const std::int32_t cols = a_dem.NumCols(), rows = a_dem.NumRows();
    zyl::dem::DemColumns<CurvatureAndRank> grid(cols, rows);
    gnSetProgress(0, "Computing curvature...", GN_PROGRESS_BEGIN, false);
    for (std::int32_t c = 0; c < cols; ++c) {
        gnSetProgress(double(c) / cols, nullptr, GN_PROGRESS_UPDATE, false);
        for (std::int32_t r = 0; r < rows; ++r) {
            const DemCellCurvature cell = CellCurvature(a_dem, c, r);
            grid[c][r] = {cell.curvature, double(cell.count)};
        }
    }
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    gnSetProgress(0, "Assigning rank...", GN_PROGRESS_BEGIN, false);
    for (std::int32_t c = 0; c < cols; ++c) {
        gnSetProgress(double(c) / cols, nullptr, GN_PROGRESS_UPDATE, false);
        for (std::int32_t r = 0; r < rows; ++r) {
            CurvatureAndRank &cell = grid[c][r];
            int atMostAsCurved = 0;
            ForActiveNeighbours(a_dem, c, r, [&](std::int32_t nc, std::int32_t nr) {
                if (grid[nc][nr].curvature <= cell.curvature)
                    ++atMostAsCurved;
            });
            const double count = cell.countThenRank;
            cell.countThenRank =
                count >= 1 && count <= 7 ? 8.0 * atMostAsCurved / count : atMostAsCurved;
        }
    }
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    return grid;
}

// A new active TIN with a vertex at the centre of each active cell that
// a_keep accepts, and its elevation dataset.
template <typename Keep> DemToTinResult CellsToTin(const demrecord &a_dem, Keep a_keep) {
    TinList &list = tnTinList();
    DemToTinResult result{DemConversionOutcome::kFailed, tnNewTin(list, true, nullptr)};
    tinrecord *tin = result.tin;
    if (!tin)
        return result;
    tnSetActiveTin(tin, list);
    gnSetProgress(0, "Converting DEM to TIN...", GN_PROGRESS_BEGIN, false);
    for (std::int32_t c = 0; c < a_dem.NumCols(); ++c) {
        gnSetProgress(double(c) / a_dem.NumCols(), nullptr, GN_PROGRESS_UPDATE, false);
        for (std::int32_t r = 0; r < a_dem.NumRows(); ++r) {
            if (!a_dem.cells[c][r].IsActive() || !a_keep(c, r))
                continue;
            vertexrec *vertex = nullptr;
            vrNewVertex(tin->vertices, vertex, tin, false, nullptr);
            if (!vertex) {
                gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
                tnDeleteTin(result.tin, list);
                return result;
            }
            vertex->x = a_dem.GetXMin() + c * a_dem.GetDx();
            vertex->y = a_dem.GetYMin() + r * a_dem.GetDy();
            vertex->z = a_dem.cells[c][r].elevation;
        }
    }
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    vrAssignUniqueVertexIds(tin->vertices);
    tin->vertices.numberingCurrent = 1;
    const bool built =
        vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr);
    tin->vertices.modified = 0;
    dpSetDisplayFlag(kDemTinDisplayFlag, true);
    RequestGraphicsRefresh();
    if (built)
        result.outcome = DemConversionOutcome::kConverted;
    return result;
}

} // namespace

DemCellCurvature dmCellCurvature(std::int32_t a_col, std::int32_t a_row) {
    return CellCurvature(*zyl::dem::GetActiveDem(), a_col, a_row);
}

DemToTinResult dmDemToTin() {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem)
        return {};
    gnProgressScope busy;
    busy.Start();
    return CellsToTin(*dem, [](std::int32_t, std::int32_t) { return true; });
}

DemToTinResult dmDemToTinFiltered(std::int32_t a_rankThreshold) {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem)
        return {};
    gnProgressScope busy;
    busy.Start();
    const auto ranks = CellRanks(*dem);
    return CellsToTin(*dem, [&ranks, a_rankThreshold](std::int32_t c, std::int32_t r) {
        return ranks[c][r].countThenRank > a_rankThreshold;
    });
}
