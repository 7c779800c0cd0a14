#include "source/terrain/reproject/ReprojectLattice.h"

#include "Shared1/latlon/LaLatlon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::int32_t FindLatticeIndex(double a_value, double a_min, double a_spacing,
                              std::int32_t a_count) {
    const double index = std::trunc((a_value - a_min) / a_spacing + 0.5 + 1e-18);
    return index >= 0 && index < a_count ? static_cast<std::int32_t>(index) : -1;
}

// A single column or row has no spacing to spread: it stays one cell, as
// wide as the converted span (or as before when the span is empty).
void SpreadLatticeAxis(double a_min, double &a_max, double a_oldSpacing, std::int32_t a_oldCount,
                       double a_slack, std::int32_t a_extra, double &a_spacing,
                       std::int32_t &a_count) {
    if (a_oldCount <= 1) {
        a_spacing = a_max > a_min ? a_max - a_min : a_oldSpacing;
        a_max = a_min;
        a_count = 1;
        return;
    }
    a_spacing = std::abs(a_max - a_min) / std::abs(a_oldCount - 1.0);
    a_count =
        static_cast<std::int32_t>(std::trunc((a_max - a_min) / a_spacing + a_slack)) + a_extra;
}

// A tile's points and cells stay in the caches while it is converted and
// put; below two tiles a thread costs more than it saves.
constexpr std::int32_t kPointsPerLatticeTile = 65536;

bool ConvertPointBlock(std::vector<Pt3d> &a_points, const zyl::LaCoordinateSystem &a_from,
                       const zyl::LaCoordinateSystem &a_to) {
    try {
        return LaGetLatlon().ConvertCoords(a_points, a_from, a_to);
    } catch (const std::exception &) {
        return false;
    }
}

// The taken cells of a run of columns that land in the target, converted,
// with their source and target cells.
struct LatticeTile {
    std::int32_t firstCol = 0, endCol = 0;
    std::vector<Pt3d> points;
    std::vector<std::int32_t> cols, rows, targetCols, targetRows;
    bool converted = false;
};

class LatticeTileConverter {
  public:
    LatticeTileConverter(const GridLattice &a_source, const GridLattice &a_target,
                         const LatticeCellTaker &a_take)
        : m_source(a_source), m_target(a_target), m_take(a_take),
          m_colsPerTile(std::max<std::int32_t>(
              1, kPointsPerLatticeTile / std::max<std::int32_t>(1, a_source.numRows))) {}

    std::int32_t TileCount() const {
        return (m_source.numCols + m_colsPerTile - 1) / m_colsPerTile;
    }

    void Convert(std::int32_t a_tile, LatticeTile &a_out, const zyl::LaCoordinateSystem &a_from,
                 const zyl::LaCoordinateSystem &a_to) const {
        a_out.firstCol = a_tile * m_colsPerTile;
        a_out.endCol = std::min(m_source.numCols, a_out.firstCol + m_colsPerTile);
        a_out.points.clear();
        a_out.cols.clear();
        a_out.rows.clear();
        for (std::int32_t col = a_out.firstCol; col < a_out.endCol; ++col)
            for (std::int32_t row = 0; row < m_source.numRows; ++row) {
                double z = 0;
                if (!m_take(col, row, z))
                    continue;
                a_out.points.emplace_back(m_source.xMin + col * m_source.dx,
                                          m_source.yMin + row * m_source.dy, z);
                a_out.cols.push_back(col);
                a_out.rows.push_back(row);
            }
        a_out.converted = a_out.points.empty() || ConvertPointBlock(a_out.points, a_from, a_to);
        if (a_out.converted)
            KeepPointsInTarget(a_out);
    }

  private:
    // Finding the target cells here keeps that work off the thread that puts.
    void KeepPointsInTarget(LatticeTile &a_tile) const {
        a_tile.targetCols.resize(a_tile.points.size());
        a_tile.targetRows.resize(a_tile.points.size());
        std::size_t kept = 0;
        for (std::size_t k = 0; k < a_tile.points.size(); ++k) {
            const Pt3d &point = a_tile.points[k];
            if (!m_target.FindCell(point.x, point.y, a_tile.targetCols[kept],
                                   a_tile.targetRows[kept]))
                continue;
            a_tile.points[kept] = point;
            a_tile.cols[kept] = a_tile.cols[k];
            a_tile.rows[kept] = a_tile.rows[k];
            ++kept;
        }
        for (auto *values : {&a_tile.cols, &a_tile.rows, &a_tile.targetCols, &a_tile.targetRows})
            values->resize(kept);
        a_tile.points.resize(kept);
    }

    const GridLattice &m_source;
    const GridLattice &m_target;
    const LatticeCellTaker &m_take;
    std::int32_t m_colsPerTile;
};

} // namespace

bool GridLattice::FindCell(double a_x, double a_y, std::int32_t &a_col, std::int32_t &a_row) const {
    a_col = FindLatticeIndex(a_x, xMin, dx, numCols);
    a_row = FindLatticeIndex(a_y, yMin, dy, numRows);
    return a_col >= 0 && a_row >= 0;
}

bool ReprojectLatticeCorners(const GridLattice &a_source, double a_countSlack,
                             std::int32_t a_countExtra, const zyl::LaCoordinateSystem &a_from,
                             const zyl::LaCoordinateSystem &a_to, GridLattice &a_target) {
    std::array<Pt3d, 4> corners{
        Pt3d(a_source.xMin, a_source.yMin), Pt3d(a_source.xMin, a_source.yMax),
        Pt3d(a_source.xMax, a_source.yMax), Pt3d(a_source.xMax, a_source.yMin)};
    try {
        for (Pt3d &corner : corners)
            if (!LaGetLatlon().ConvertSingleCoord(corner, a_from, a_to))
                return false;
    } catch (const std::exception &) {
        return false;
    }
    a_target.xMin = std::min(corners[0].x, corners[1].x);
    a_target.xMax = std::max(corners[2].x, corners[3].x);
    a_target.yMin = std::min(corners[0].y, corners[3].y);
    a_target.yMax = std::max(corners[1].y, corners[2].y);
    SpreadLatticeAxis(a_target.xMin, a_target.xMax, a_source.dx, a_source.numCols, a_countSlack,
                      a_countExtra, a_target.dx, a_target.numCols);
    SpreadLatticeAxis(a_target.yMin, a_target.yMax, a_source.dy, a_source.numRows, a_countSlack,
                      a_countExtra, a_target.dy, a_target.numRows);
    return true;
}

bool ConvertLatticeCells(const GridLattice &a_source, const GridLattice &a_target,
                         const zyl::LaCoordinateSystem &a_from, const zyl::LaCoordinateSystem &a_to,
                         const LatticeCellTaker &a_take, const LatticeCellPutter &a_put,
                         const std::function<void(double a_fraction)> &a_progress) {
    const LatticeTileConverter converter(a_source, a_target, a_take);
    const std::int32_t tileCount = converter.TileCount();
    const auto putTile = [&](const LatticeTile &a_tile) {
        for (std::size_t k = 0; k < a_tile.points.size(); ++k)
            a_put(a_tile.cols[k], a_tile.rows[k], a_tile.targetCols[k], a_tile.targetRows[k],
                  a_tile.points[k]);
        a_progress(static_cast<double>(a_tile.endCol) / a_source.numCols);
    };
    const std::int32_t threads = std::min<std::int32_t>(
        static_cast<std::int32_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)),
        tileCount / 2);
    if (threads <= 1) {
        LatticeTile tile;
        for (std::int32_t t = 0; t < tileCount; ++t) {
            converter.Convert(t, tile, a_from, a_to);
            if (!tile.converted)
                return false;
            putTile(tile);
        }
        return true;
    }
    // The workers keep their threads, and with them the projection engine's
    // per-thread transformations, for the whole grid; each has its own
    // copies of the systems. They convert at most two tiles per worker
    // ahead of the tile being put here.
    const std::int32_t window = 2 * threads;
    std::vector<LatticeTile> slots(window);
    std::vector<char> ready(window, 0);
    std::int32_t nextTile = 0, putTiles = 0;
    bool stop = false;
    std::mutex mutex;
    std::condition_variable changed;
    const auto work = [&](zyl::LaCoordinateSystem a_from, zyl::LaCoordinateSystem a_to) {
        for (;;) {
            std::unique_lock lock(mutex);
            changed.wait(lock,
                         [&] { return stop || nextTile < std::min(tileCount, putTiles + window); });
            if (stop || nextTile >= tileCount)
                return;
            const std::int32_t tile = nextTile++;
            lock.unlock();
            converter.Convert(tile, slots[tile % window], a_from, a_to);
            lock.lock();
            ready[tile % window] = 1;
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (std::int32_t w = 0; w < threads; ++w)
        workers.emplace_back(work, a_from, a_to);
    bool allConverted = true;
    for (std::int32_t tile = 0; tile < tileCount && allConverted; ++tile) {
        LatticeTile &slot = slots[tile % window];
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return ready[tile % window] != 0; });
        }
        allConverted = slot.converted;
        if (allConverted)
            putTile(slot);
        std::lock_guard lock(mutex);
        ready[tile % window] = 0;
        ++putTiles;
        stop = !allConverted;
        changed.notify_all();
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
        changed.notify_all();
    }
    for (std::thread &worker : workers)
        worker.join();
    return allConverted;
}
