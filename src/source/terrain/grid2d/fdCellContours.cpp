#include "source/terrain/grid2d/fdCellContours.h"

#include "shared/contours/cnContourConstruction.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/general/gnEscapePressed.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/fdCellFans.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace {

using CellSegmentVisitor = std::function<void(int level, const Pt3d &, const Pt3d &)>;

// The segments of the cell's triangles; the frame and the list are only
// read, so cells may be traced on several threads at once.
void ForEachCellSegment(const fdgridframe &frame, int r, int c, const ContourListRec &list,
                        const CellSegmentVisitor &visit) {
    double values[9];
    values[8] = fdLatticeValue(&frame, r, c);
    double low = values[8];
    double high = values[8];
    for (int k = 0; k < 8; ++k) {
        values[k] = fdLatticeValue(&frame, r + fdCellFanRing[k][0], c + fdCellFanRing[k][1]);
        low = std::min(low, values[k]);
        high = std::max(high, values[k]);
    }
    // No level reaches the cell: none reaches any of its triangles either.
    double level = 0;
    int first = 0;
    if (cnContourTolerance > high - low ||
        !cnFindFirstContourValue(low, high, list, level, cnContourTolerance, first))
        return;
    Pt3d points[9];
    points[8] = fdLatticeLocation(&frame, r, c);
    for (int k = 0; k < 8; ++k) {
        points[k] = fdLatticeLocation(&frame, r + fdCellFanRing[k][0], c + fdCellFanRing[k][1]);
        if (g_2Dgridblockstyle == 1)
            points[k].z = points[8].z;
    }
    for (int k = 0; k < 8; ++k) {
        const int next = (k + 1) % 8;
        const Pt3d triangle[3] = {points[8], points[k], points[next]};
        const double triangleValues[3] = {values[8], values[k], values[next]};
        cnForEachTriangleSegment(triangle, triangleValues, list, visit);
    }
}

bool CellTraceable(const fdgridframe &frame, int r, int c) {
    return r >= 1 && c >= 1 && r < frame.latticeRows - 1 && c < frame.latticeCols - 1 &&
           frame.values.size() == frame.states.size();
}

// The active cells of one row of the grid.
void ForEachGridRowSegment(const fdgridframe &frame, int row, const ContourListRec &list,
                           const CellSegmentVisitor &visit) {
    const int cols = frame.latticeCols / 2;
    const auto &cells = frame.grid->cells;
    for (int col = 0; col < cols; ++col) {
        const auto k = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
                       static_cast<std::size_t>(col);
        if (k < cells.size() && cells[k]->active && CellTraceable(frame, 2 * row + 1, 2 * col + 1))
            ForEachCellSegment(frame, 2 * row + 1, 2 * col + 1, list, visit);
    }
}

// Below this many cells the rows are traced in order on the calling thread.
constexpr long long kParallelTraceCells = 1 << 18;

// Runs the work on bands of rows at once, one band per thread, polling
// Escape meanwhile; the work stops after its current row once it is down.
// False when it was.
bool RunRowBands(int rows, int bands, const std::function<void(int band, int row)> &work) {
    std::atomic<bool> stop{false};
    std::vector<std::future<void>> running;
    for (int band = 0; band < bands; ++band)
        running.push_back(std::async(std::launch::async, [&, band] {
            const int begin = static_cast<int>(static_cast<long long>(rows) * band / bands);
            const int end = static_cast<int>(static_cast<long long>(rows) * (band + 1) / bands);
            for (int row = begin; row < end && !stop; ++row)
                work(band, row);
        }));
    for (std::future<void> &band : running)
        while (band.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            if (gnEscapePressed())
                stop = true;
    return !stop;
}

// A large grid on several threads: the segments are counted band by band,
// each level's list is sized once, and every band writes its segments where
// a single pass in row order would have put them. Growing the lists as
// segments come costs far more than tracing twice.
bool TraceGridInBands(const fdgridframe &frame, ContourListRec &list, int bands) {
    const int rows = frame.latticeRows / 2;
    const std::size_t levels = list.values.size();
    std::vector<std::vector<std::size_t>> counts(static_cast<std::size_t>(bands),
                                                 std::vector<std::size_t>(levels, 0));
    if (!RunRowBands(rows, bands, [&](int band, int row) {
            auto &count = counts[static_cast<std::size_t>(band)];
            ForEachGridRowSegment(frame, row, list,
                                  [&count](int level, const Pt3d &, const Pt3d &) {
                                      ++count[static_cast<std::size_t>(level)];
                                  });
        }))
        return false;
    // Where each band's segments of each level start.
    std::vector<std::vector<std::size_t>> next(static_cast<std::size_t>(bands),
                                               std::vector<std::size_t>(levels, 0));
    std::vector<std::size_t> before(levels, 0);
    std::vector<std::size_t> after(levels, 0);
    for (std::size_t level = 0; level < levels; ++level) {
        auto &loops = list.values[level].looplist;
        std::size_t at = loops.empty() ? 0 : loops.front().segments.size();
        before[level] = at;
        for (std::size_t band = 0; band < counts.size(); ++band) {
            next[band][level] = at;
            at += counts[band][level];
        }
        after[level] = at;
        if (at != before[level] && loops.empty())
            loops.emplace_back();
    }
    // The levels' lists are sized on the threads too: first touching that
    // much memory costs as much as the tracing.
    std::vector<std::future<void>> sizing;
    for (std::size_t level = 0; level < levels; ++level)
        if (after[level] != before[level])
            sizing.push_back(std::async(std::launch::async, [&list, &after, level] {
                list.values[level].looplist.front().segments.resize(after[level]);
            }));
    for (std::future<void> &level : sizing)
        level.get();
    const bool done = RunRowBands(rows, bands, [&](int band, int row) {
        auto &at = next[static_cast<std::size_t>(band)];
        ForEachGridRowSegment(frame, row, list, [&](int level, const Pt3d &start, const Pt3d &end) {
            const auto l = static_cast<std::size_t>(level);
            list.values[l].looplist.front().segments[at[l]++] = {start, end};
        });
    });
    if (!done)
        for (std::size_t level = 0; level < levels; ++level)
            if (!list.values[level].looplist.empty())
                list.values[level].looplist.front().segments.resize(before[level]);
    return done;
}

} // namespace

void fdTraceCellContours(fdgridframe *frame, int r, int c) {
    if (!frame || !frame->contourList || !CellTraceable(*frame, r, c))
        return;
    ContourListRec &list = *frame->contourList;
    ForEachCellSegment(*frame, r, c, list, [&list](int level, const Pt3d &start, const Pt3d &end) {
        cnNewSegment(start, end, list, level);
    });
}

void fdTraceGridContours(fdgridframe *frame, bool &abort) {
    abort = false;
    if (!frame || !frame->grid || !frame->contourList)
        return;
    const int rows = frame->latticeRows / 2;
    const long long cells = static_cast<long long>(rows) * (frame->latticeCols / 2);
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    if (threads > 1 && cells >= kParallelTraceCells) {
        abort = !TraceGridInBands(*frame, *frame->contourList, threads);
        return;
    }
    ContourListRec &list = *frame->contourList;
    const CellSegmentVisitor append = [&list](int level, const Pt3d &start, const Pt3d &end) {
        cnNewSegment(start, end, list, level);
    };
    for (int row = 0; row < rows; ++row) {
        ForEachGridRowSegment(*frame, row, list, append);
        if (gnEscapePressed()) {
            abort = true;
            return;
        }
    }
}
