#include "source/terrain/grid2d/fdCellFans.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnContourRange.h"
#include "shared/general/gnSetProgress.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"

#include <algorithm>
#include <cstddef>

namespace {

int FanCellCount(const fdgridframe &frame) {
    return std::max(frame.latticeCols / 2, 0) * std::max(frame.latticeRows / 2, 0);
}

int FanCellIndex(const fdgridframe &frame, int r, int c) {
    return (r - 1) / 2 * (frame.latticeCols / 2) + (c - 1) / 2;
}

void FanCellCentre(const fdgridframe &frame, int cell, int &r, int &c) {
    const int cols = frame.latticeCols / 2;
    r = 2 * (cell / cols) + 1;
    c = 2 * (cell % cols) + 1;
}

bool FanCellActive(const fdgridframe &frame, int r, int c) {
    return fdLatticeIsActive(&frame, r, c) != 0;
}

void SizeFanStore(fdgridframe &frame) {
    fdCellFanStore &store = frame.cellFans;
    const auto count = static_cast<std::size_t>(FanCellCount(frame));
    if (store.kinds.size() == count)
        return;
    store = fdCellFanStore();
    store.kinds.assign(count, fdCellFanStore::NoFan);
    store.firstPoly.assign(count, 0);
    store.polyCounts.assign(count, 0);
}

// The centre and its ring as (x, y, z, value) with normals.
struct FanPoints {
    std::array<double, 4> points[9];
    Pt3d normals[9];
};

FanPoints LatticeFanPoints(const fdgridframe &frame, int r, int c, bool flat) {
    FanPoints fan;
    const bool withNormals = frame.normals.size() == frame.states.size();
    for (int k = 0; k < 9; ++k) {
        const int pr = k == 8 ? r : r + fdCellFanRing[k][0];
        const int pc = k == 8 ? c : c + fdCellFanRing[k][1];
        const Pt3d at = fdLatticeLocation(&frame, pr, pc);
        fan.points[k][0] = at.x;
        fan.points[k][1] = at.y;
        fan.points[k][2] = at.z;
        fan.points[k][3] = fdLatticeValue(&frame, pr, pc);
        fan.normals[k] = withNormals
                             ? frame.normals[static_cast<std::size_t>(pr) *
                                                 static_cast<std::size_t>(frame.latticeCols) +
                                             static_cast<std::size_t>(pc)]
                             : Pt3d();
    }
    if (flat)
        for (int k = 0; k < 9; ++k) {
            fan.points[k][2] = fan.points[8][2];
            fan.normals[k] = Pt3d(0, 0, 1);
        }
    return fan;
}

// Triangle k of the fan: the centre, then ring k + 1, then ring k.
template <class Visit> void VisitLatticeFan(const FanPoints &fan, Visit visit) {
    for (int k = 0; k < 8; ++k) {
        const int corners[3] = {8, (k + 1) % 8, k};
        std::array<double, 4> points[3];
        Pt3d normals[3];
        for (int v = 0; v < 3; ++v) {
            points[v] = fan.points[corners[v]];
            normals[v] = fan.normals[corners[v]];
        }
        visit(3, points, normals, 2, 1);
    }
}

// The value span of the cell's nine positions.
void FanValueSpan(const FanPoints &fan, double &low, double &high) {
    low = high = fan.points[8][3];
    for (const auto &point : fan.points) {
        low = std::min(low, point[3]);
        high = std::max(high, point[3]);
    }
}

void SetFanKind(fdgridframe &frame, int cell, fdCellFanStore::Kind kind) {
    frame.cellFans.kinds[static_cast<std::size_t>(cell)] = kind;
    frame.cellFans.polyCounts[static_cast<std::size_t>(cell)] = 0;
}

// Splits a built cell at the contour range when its values reach past it;
// a cell inside the range keeps its fan as it is.
void SplitFanAtRange(fdgridframe &frame, int r, int c) {
    double lower = 0;
    double upper = 0;
    cnContourRange(*cnGetCurrentContourOptions(), lower, upper);
    const int cell = FanCellIndex(frame, r, c);
    const auto kind = frame.cellFans.kinds[static_cast<std::size_t>(cell)];
    if (kind != fdCellFanStore::StoredPolys) {
        double low = 0;
        double high = 0;
        FanValueSpan(LatticeFanPoints(frame, r, c, false), low, high);
        // The split's own test, on the true extremes.
        if (high <= upper + 1e-6 && low >= lower - 1e-6)
            return;
    }
    fdcellpolyset set = fdGetCellPolys(&frame, cell);
    fdSplitCellAbove(set, upper);
    fdSplitCellBelow(set, lower);
    fdStoreCellPolys(&frame, cell, set);
}

// Steps of the progress bar through the cells.
constexpr int kFanProgressStep = 500;

} // namespace

void fdBuildCellFans(fdgridframe *frame) {
    if (!frame)
        return;
    if (!frame->cellFans.kinds.empty()) {
        gnSetProgress(0, "Initializing Contours...", GN_PROGRESS_BEGIN, false);
        frame->cellFans = fdCellFanStore();
        gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    }
    SizeFanStore(*frame);
    gnSetProgress(0, "Building Cell Contours...", GN_PROGRESS_BEGIN, false);
    const int nr = frame->latticeRows;
    const int nc = frame->latticeCols;
    const double positions = static_cast<double>(nr) * nc;
    for (int r = 1; r < nr - 1; r += 2)
        for (int c = 1; c < nc - 1; c += 2) {
            if (!FanCellActive(*frame, r, c))
                continue;
            const double position = c + static_cast<double>(r) * nc;
            if (static_cast<long long>(position) % kFanProgressStep <= 3)
                gnSetProgress(position / positions, nullptr, GN_PROGRESS_UPDATE, false);
            SetFanKind(*frame, FanCellIndex(*frame, r, c), fdCellFanStore::LatticeFan);
        }
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
}

void fdBuildCellFan(fdgridframe *frame, int r, int c) {
    if (!frame || !FanCellActive(*frame, r, c) || r % 2 == 0 || c % 2 == 0)
        return;
    SizeFanStore(*frame);
    SetFanKind(*frame, FanCellIndex(*frame, r, c), fdCellFanStore::LatticeFan);
    fdAdjustCellFan(frame, r, c);
}

void fdAdjustCellFan(fdgridframe *frame, int r, int c) {
    if (!frame || frame->cellFans.kinds.empty())
        return;
    const int cell = FanCellIndex(*frame, r, c);
    if (frame->cellFans.kinds[static_cast<std::size_t>(cell)] == fdCellFanStore::NoFan)
        return;
    if (g_2Dgridblockstyle == 1) {
        if (frame->cellFans.kinds[static_cast<std::size_t>(cell)] == fdCellFanStore::StoredPolys) {
            fdcellpolyset set = fdGetCellPolys(frame, cell);
            fdFlattenCellPolys(set, fdLatticeLocation(frame, r, c).z);
            fdStoreCellPolys(frame, cell, set);
        } else {
            SetFanKind(*frame, cell, fdCellFanStore::FlatFan);
        }
    }
    if (cnGetCurrentContourOptions()->rangemode == 1)
        SplitFanAtRange(*frame, r, c);
}

bool fdPrepareCellFans(fdgridframe *frame) {
    // An index map holds one id per cell, no lattice to cut.
    if (!frame || frame->values.empty() || frame->elevations.empty() ||
        frame->values.size() != frame->states.size())
        return false;
    if (!frame->needsRebuild)
        return true;
    if (frame->normals.empty())
        fdComputeLatticeNormals(frame);
    fdBuildCellFans(frame);
    if (g_2Dgridblockstyle == 1) {
        gnSetProgress(0, "Adjusting Contours for Options...", GN_PROGRESS_BEGIN, false);
        const int count = FanCellCount(*frame);
        for (int cell = 0; cell < count; ++cell) {
            int r = 0;
            int c = 0;
            FanCellCentre(*frame, cell, r, c);
            if (!FanCellActive(*frame, r, c))
                continue;
            if (cell % kFanProgressStep == 0)
                gnSetProgress(static_cast<double>(cell) / count, nullptr, GN_PROGRESS_UPDATE,
                              false);
            fdAdjustCellFan(frame, r, c);
        }
        gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    }
    frame->needsRebuild = false;
    frame->builtBlockStyle = g_2Dgridblockstyle;
    return true;
}

fdcellpolyset fdGetCellPolys(const fdgridframe *frame, int cell) {
    fdcellpolyset set;
    if (!frame || cell < 0 || static_cast<std::size_t>(cell) >= frame->cellFans.kinds.size())
        return set;
    const fdCellFanStore &store = frame->cellFans;
    const auto kind = store.kinds[static_cast<std::size_t>(cell)];
    if (kind == fdCellFanStore::NoFan)
        return set;
    set.built = true;
    if (kind != fdCellFanStore::StoredPolys) {
        int r = 0;
        int c = 0;
        FanCellCentre(*frame, cell, r, c);
        VisitLatticeFan(
            LatticeFanPoints(*frame, r, c, kind == fdCellFanStore::FlatFan),
            [&set](int count, const std::array<double, 4> *points, const Pt3d *normals, int, int) {
                auto polygon = std::make_shared<drawpolyrecord>();
                for (int v = 0; v < count; ++v)
                    dpAddPolyVertex(*polygon, Pt3d(points[v][0], points[v][1], points[v][2]),
                                    normals[v], points[v][3]);
                fdAppendCellPoly(set.fan, std::move(polygon));
            });
        return set;
    }
    const std::uint32_t first = store.firstPoly[static_cast<std::size_t>(cell)];
    const std::uint32_t end = first + store.polyCounts[static_cast<std::size_t>(cell)];
    for (std::uint32_t p = first; p < end; ++p) {
        auto polygon = std::make_shared<drawpolyrecord>();
        polygon->drawCode = store.polyCodes[p][0];
        polygon->colourCode = store.polyCodes[p][1];
        for (std::uint32_t v = store.polyFirstVertex[p]; v < store.polyFirstVertex[p + 1]; ++v)
            dpAddPolyVertex(*polygon,
                            Pt3d(store.points[v][0], store.points[v][1], store.points[v][2]),
                            store.normals[v], store.points[v][3]);
        auto &list = store.polyLists[p] == 0   ? set.fan
                     : store.polyLists[p] == 1 ? set.aboveRange
                                               : set.belowRange;
        fdAppendCellPoly(list, std::move(polygon));
    }
    return set;
}

void fdStoreCellPolys(fdgridframe *frame, int cell, const fdcellpolyset &set) {
    if (!frame || cell < 0)
        return;
    SizeFanStore(*frame);
    if (static_cast<std::size_t>(cell) >= frame->cellFans.kinds.size())
        return;
    fdCellFanStore &store = frame->cellFans;
    if (!set.built) {
        SetFanKind(*frame, cell, fdCellFanStore::NoFan);
        return;
    }
    // A cell's earlier polygons stay behind unused until the next full build.
    store.kinds[static_cast<std::size_t>(cell)] = fdCellFanStore::StoredPolys;
    store.firstPoly[static_cast<std::size_t>(cell)] =
        static_cast<std::uint32_t>(store.polyLists.size());
    int count = 0;
    const std::vector<std::shared_ptr<drawpolyrecord>> *lists[3] = {&set.fan, &set.aboveRange,
                                                                    &set.belowRange};
    for (std::uint8_t list = 0; list < 3; ++list)
        for (const auto &polygon : *lists[list]) {
            store.polyLists.push_back(list);
            store.polyCodes.push_back({polygon->drawCode, polygon->colourCode});
            store.points.insert(store.points.end(), polygon->points.begin(), polygon->points.end());
            store.normals.insert(store.normals.end(), polygon->normals.begin(),
                                 polygon->normals.end());
            store.polyFirstVertex.push_back(static_cast<std::uint32_t>(store.points.size()));
            ++count;
        }
    store.polyCounts[static_cast<std::size_t>(cell)] = static_cast<std::uint32_t>(count);
}

void fdForEachCellPoly(const fdgridframe *frame, int cell, const fdCellPolyVisitor &visit) {
    if (!frame || cell < 0 || static_cast<std::size_t>(cell) >= frame->cellFans.kinds.size())
        return;
    const fdCellFanStore &store = frame->cellFans;
    const auto kind = store.kinds[static_cast<std::size_t>(cell)];
    if (kind == fdCellFanStore::NoFan)
        return;
    if (kind != fdCellFanStore::StoredPolys) {
        int r = 0;
        int c = 0;
        FanCellCentre(*frame, cell, r, c);
        VisitLatticeFan(LatticeFanPoints(*frame, r, c, kind == fdCellFanStore::FlatFan), visit);
        return;
    }
    // Stored in the drawing order: fan, above range, below range.
    const std::uint32_t first = store.firstPoly[static_cast<std::size_t>(cell)];
    const std::uint32_t end = first + store.polyCounts[static_cast<std::size_t>(cell)];
    for (std::uint32_t p = first; p < end; ++p) {
        const std::uint32_t v = store.polyFirstVertex[p];
        const int count = static_cast<int>(store.polyFirstVertex[p + 1] - v);
        if (count > 0)
            visit(count, &store.points[v], &store.normals[v], store.polyCodes[p][0],
                  store.polyCodes[p][1]);
    }
}
