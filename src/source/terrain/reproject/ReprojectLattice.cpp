#include "source/terrain/reproject/ReprojectLattice.h"

#include "Shared1/latlon/LaLatlon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <thread>
#include <utility>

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

// Below this many points a thread costs more than it saves.
constexpr std::size_t kMinPointsPerConversionThread = 16384;

bool ConvertPointBlock(std::vector<Pt3d> &a_points, const zyl::LaCoordinateSystem &a_from,
                       const zyl::LaCoordinateSystem &a_to) {
    try {
        return LaGetLatlon().ConvertCoords(a_points, a_from, a_to);
    } catch (const std::exception &) {
        return false;
    }
}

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

bool ConvertReprojectedPoints(std::vector<Pt3d> &a_points, const zyl::LaCoordinateSystem &a_from,
                              const zyl::LaCoordinateSystem &a_to) {
    const std::size_t threads =
        std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u),
                              a_points.size() / kMinPointsPerConversionThread);
    if (threads <= 1)
        return ConvertPointBlock(a_points, a_from, a_to);
    // Each thread converts its own copy of a block with its own copies of
    // the systems; the points change only when every block converted.
    std::vector<std::vector<Pt3d>> blocks(threads);
    std::vector<std::pair<zyl::LaCoordinateSystem, zyl::LaCoordinateSystem>> systems(
        threads, {a_from, a_to});
    std::vector<char> converted(threads, 0);
    const std::size_t blockSize = (a_points.size() + threads - 1) / threads;
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < threads; ++t) {
        const auto begin = a_points.begin() + static_cast<std::ptrdiff_t>(t * blockSize);
        const auto end = a_points.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(a_points.size(), (t + 1) * blockSize));
        blocks[t].assign(begin, end);
        pool.emplace_back([&blocks, &systems, &converted, t] {
            converted[t] = ConvertPointBlock(blocks[t], systems[t].first, systems[t].second);
        });
    }
    for (std::thread &thread : pool)
        thread.join();
    if (std::find(converted.begin(), converted.end(), 0) != converted.end())
        return false;
    auto out = a_points.begin();
    for (const std::vector<Pt3d> &block : blocks)
        out = std::copy(block.begin(), block.end(), out);
    return true;
}
