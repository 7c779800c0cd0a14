#include "source/terrain/dem/DemNodataCells.h"

#include "shared/general/gnProgressBar.h"
#include "shared/general/gnProgressScope.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include <cmath>
#include <vector>

using zyl::dem::demrecord;

namespace {

constexpr int kDemDisplayFlag = 96;

bool InGrid(const demrecord &a_dem, std::int32_t a_col, std::int32_t a_row) {
    return a_col >= 0 && a_row >= 0 && a_col < a_dem.NumCols() && a_row < a_dem.NumRows();
}

bool ActiveCellAt(const demrecord &a_dem, std::int32_t a_col, std::int32_t a_row) {
    return InGrid(a_dem, a_col, a_row) && a_dem.cells[a_col][a_row].IsActive();
}

bool DiagonalEnclosed(const demrecord &a_dem, std::int32_t a_col, std::int32_t a_row) {
    return (ActiveCellAt(a_dem, a_col + 1, a_row + 1) &&
            ActiveCellAt(a_dem, a_col - 1, a_row - 1)) ||
           (ActiveCellAt(a_dem, a_col - 1, a_row + 1) && ActiveCellAt(a_dem, a_col + 1, a_row - 1));
}

void RedrawDems() {
    dpSetDisplayFlag(kDemDisplayFlag, true);
    RequestGraphicsRefresh();
}

// The active cells of each column and row, and of the part of them already
// scanned, so that the enclosure along a column or row is known in constant
// time while cells are filled in scan order.
class EnclosureCounts {
  public:
    explicit EnclosureCounts(const demrecord &a_dem)
        : m_column(a_dem.NumCols(), 0), m_row(a_dem.NumRows(), 0), m_rowLeft(a_dem.NumRows(), 0) {
        for (std::int32_t c = 0; c < a_dem.NumCols(); ++c) {
            for (std::int32_t r = 0; r < a_dem.NumRows(); ++r) {
                if (a_dem.cells[c][r].IsActive()) {
                    ++m_column[c];
                    ++m_row[r];
                }
            }
        }
    }

    void StartColumn() { m_below = 0; }
    // For a NODATA cell at the scan position.
    bool Enclosed(std::int32_t a_col, std::int32_t a_row) const {
        return (m_below > 0 && m_column[a_col] - m_below > 0) ||
               (m_rowLeft[a_row] > 0 && m_row[a_row] - m_rowLeft[a_row] > 0);
    }
    void Filled(std::int32_t a_col, std::int32_t a_row) {
        ++m_column[a_col];
        ++m_row[a_row];
    }
    // Moves the scan past the cell.
    void Passed(std::int32_t a_row, bool a_active) {
        if (a_active) {
            ++m_below;
            ++m_rowLeft[a_row];
        }
    }

  private:
    std::vector<std::int32_t> m_column, m_row, m_rowLeft;
    std::int32_t m_below = 0;
};

} // namespace

void dmSetSelectedCellsNodata() {
    const auto dem = zyl::dem::GetActiveDem();
    gnProgressScope busy;
    busy.Start();
    gnProgressBar progress;
    progress.Begin("Setting selected cells to ZY_NODATA...", 0.01);
    bool changed = false;
    for (std::int32_t c = 0; c < dem->NumCols(); ++c) {
        progress.Update(double(c) / dem->NumCols());
        for (std::int32_t r = 0; r < dem->NumRows(); ++r) {
            auto &cell = dem->cells[c][r];
            if ((cell.flags & zyl::dem::kCellSelected) != 0) {
                cell.flags = 0;
                changed = true;
            }
        }
    }
    progress.End();
    seClearAllSelections(false);
    if (changed)
        RedrawDems();
}

void dmFillNodataCells(const std::shared_ptr<demrecord> &a_dem, bool a_fromMenu) {
    demrecord &dem = *a_dem;
    gnProgressScope busy;
    busy.Start();
    gnProgressBar progress;
    progress.Begin("Filling ZY_NODATA cells...", 0.01);
    EnclosureCounts counts(dem);
    for (std::int32_t c = 0; c < dem.NumCols(); ++c) {
        progress.Update(double(c) / dem.NumCols());
        counts.StartColumn();
        for (std::int32_t r = 0; r < dem.NumRows(); ++r) {
            auto &cell = dem.cells[c][r];
            const bool wasActive = cell.IsActive();
            if (a_fromMenu && (cell.flags & zyl::dem::kCellSelected) != 0) {
                if (!wasActive)
                    dmFillNodataCell(a_dem, c, r);
                cell.flags &= static_cast<std::uint8_t>(~zyl::dem::kCellSelected);
            } else if (!wasActive && (counts.Enclosed(c, r) || DiagonalEnclosed(dem, c, r))) {
                dmFillNodataCell(a_dem, c, r);
            }
            if (!wasActive && cell.IsActive())
                counts.Filled(c, r);
            counts.Passed(r, cell.IsActive());
        }
    }
    progress.End();
    if (a_fromMenu)
        seClearAllSelections(false);
    RedrawDems();
}

bool dmIsEnclosedNodataCell(const std::shared_ptr<demrecord> &a_dem, std::int32_t a_col,
                            std::int32_t a_row) {
    const demrecord &dem = *a_dem;
    const auto anyActive = [&dem](std::int32_t c, std::int32_t r, std::int32_t dc,
                                  std::int32_t dr) {
        for (c += dc, r += dr; InGrid(dem, c, r); c += dc, r += dr) {
            if (dem.cells[c][r].IsActive())
                return true;
        }
        return false;
    };
    return (anyActive(a_col, a_row, 0, 1) && anyActive(a_col, a_row, 0, -1)) ||
           (anyActive(a_col, a_row, 1, 0) && anyActive(a_col, a_row, -1, 0)) ||
           DiagonalEnclosed(dem, a_col, a_row);
}

void dmFillNodataCell(const std::shared_ptr<demrecord> &a_dem, std::int32_t a_col,
                      std::int32_t a_row) {
    demrecord &dem = *a_dem;
    double weighted = 0, weights = 0;
    for (std::int32_t dc = -1; dc <= 1; ++dc) {
        for (std::int32_t dr = -1; dr <= 1; ++dr) {
            if ((dc != 0 || dr != 0) && ActiveCellAt(dem, a_col + dc, a_row + dr)) {
                const double weight = 1.0 / std::sqrt(double(dc * dc + dr * dr));
                weighted += dem.cells[a_col + dc][a_row + dr].elevation * weight;
                weights += weight;
            }
        }
    }
    if (weights > 0)
        dem.cells[a_col][a_row].SetElevation(static_cast<float>(weighted / weights));
}
