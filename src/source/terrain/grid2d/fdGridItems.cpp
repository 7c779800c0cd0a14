#include "source/terrain/grid2d/fdGridItems.h"

#include "Shared1/util/StringPrintf.h"
#include "shared/general/gnEscapePressed.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "source/terrain/grid2d/fdGridPoints.h"

#include <algorithm>
#include <cstddef>

namespace {

bool ItemActive(const fdgridframe *frame, int r, int c) {
    return fdLatticeIsActive(frame, r, c) != 0;
}

// A half segment goes to the sink when both its ends are active.
void EmitLatticeSegment(const fdgridframe *frame, const fdLatticeSegmentSink &sink, int r1, int c1,
                        int r2, int c2) {
    if (ItemActive(frame, r1, c1) && ItemActive(frame, r2, c2))
        sink(r1, c1, r2, c2);
}

// The cell edges of the lattice, each as its two half segments, with the
// cells either side (the filter decides whether it is drawn).
template <class EdgeFilter>
void WalkCellEdges(const fdgridframe *frame, const fdLatticeSegmentSink &sink, bool &abort,
                   EdgeFilter drawn) {
    abort = false;
    if (!frame)
        return;
    const int nr = frame->latticeRows;
    const int nc = frame->latticeCols;
    auto horizontal = [&](int i, int c) {
        if (drawn(i - 1, c, i + 1, c)) {
            EmitLatticeSegment(frame, sink, i, c - 1, i, c);
            EmitLatticeSegment(frame, sink, i, c, i, c + 1);
        }
    };
    auto vertical = [&](int r, int j) {
        if (drawn(r, j - 1, r, j + 1)) {
            EmitLatticeSegment(frame, sink, r - 1, j, r, j);
            EmitLatticeSegment(frame, sink, r, j, r + 1, j);
        }
    };
    for (int i = 0; i < nr - 1; i += 2) {
        for (int j = 0; j < nc - 1; j += 2) {
            horizontal(i, j + 1);
            vertical(i + 1, j);
        }
        if (gnEscapePressed()) {
            abort = true;
            return;
        }
        vertical(i + 1, nc - 1);
    }
    for (int c = 1; c < nc; c += 2)
        horizontal(nr - 1, c);
}

Pt3d AtElevation(Pt3d point, double z) {
    point.z = z;
    return point;
}

double CentreElevation(const fdgridframe *frame, int r, int c) {
    return fdLatticeLocation(frame, r, c).z;
}

// Every active cell centre with its square at the centre's elevation.
template <class SquareWork>
void ForEachActiveCellSquare(const fdgridframe *frame, SquareWork work) {
    for (int r = 1; r < frame->latticeRows; r += 2)
        for (int c = 1; c < frame->latticeCols; c += 2) {
            if (!ItemActive(frame, r, c))
                continue;
            Pt3d corners[4];
            fdCellCorners(frame, r, c, CentreElevation(frame, r, c), corners);
            work(r, c, corners);
        }
}

// Half the width of the shaft and of the head, as parts of the distance
// from the edge midpoint to the node beside it.
constexpr double kArrowShaftPart = 1.0 / 8.0;
constexpr double kArrowHeadPart = 1.0 / 3.0;
constexpr double kArrowLift = 0.5;

// The arrow from the centre `tail` to the centre `head` across the edge
// whose midpoint is `mid` and one of whose end nodes is `node`.
fdFlowArrow MakeFlowArrow(const fdgridframe *frame, int tr, int tc, int hr, int hc, int mr, int mc,
                          int nr, int nc) {
    const Pt3d tail = fdLatticeLocation(frame, tr, tc);
    const Pt3d head = fdLatticeLocation(frame, hr, hc);
    const Pt3d mid = fdLatticeLocation(frame, mr, mc);
    const Pt3d node = fdLatticeLocation(frame, nr, nc);
    // Across the arrow, toward the node; its length is the edge half.
    const Pt3d across(node.x - mid.x, node.y - mid.y, 0);
    const Pt3d shaft = across * kArrowShaftPart;
    const Pt3d wide = across * kArrowHeadPart;
    // The head's base halfway between the edge and the head cell's centre.
    const Pt3d base = mid + (head - mid) * 0.5;
    // z on the plane of the tail half or of the head half.
    auto lift = [&](Pt3d point, const Pt3d &centre) {
        point.z = fdPlaneZ(centre, mid, node, point.x, point.y) + kArrowLift;
        return point;
    };
    fdFlowArrow arrow;
    const Pt3d ends[3] = {tail, mid, base};
    for (int half = 0; half < 2; ++half) {
        const Pt3d &centre = half == 0 ? tail : head;
        arrow.shaft[half][0] = lift(ends[half] + shaft, centre);
        arrow.shaft[half][1] = lift(ends[half + 1] + shaft, centre);
        arrow.shaft[half][2] = lift(ends[half + 1] - shaft, centre);
        arrow.shaft[half][3] = lift(ends[half] - shaft, centre);
    }
    arrow.head[0] = lift(base + wide, head);
    arrow.head[1] = lift(head, head);
    arrow.head[2] = lift(base - wide, head);
    return arrow;
}

} // namespace

void fdCellCorners(const fdgridframe *frame, int r, int c, double z, Pt3d (&corners)[4]) {
    corners[0] = AtElevation(fdLatticeLocation(frame, r - 1, c - 1), z);
    corners[1] = AtElevation(fdLatticeLocation(frame, r - 1, c + 1), z);
    corners[2] = AtElevation(fdLatticeLocation(frame, r + 1, c + 1), z);
    corners[3] = AtElevation(fdLatticeLocation(frame, r + 1, c - 1), z);
}

int fdLatticeStateDiffers(const fdgridframe *frame, int r1, int c1, int r2, int c2) {
    return fdLatticeIsActive(frame, r1, c1) ^ fdLatticeIsActive(frame, r2, c2);
}

int fdFrameCellStateDiffers(const fdgridframe *frame, int i1, int j1, int i2, int j2) {
    return fdLatticeStateDiffers(frame, 2 * i1 - 1, 2 * j1 - 1, 2 * i2 - 1, 2 * j2 - 1);
}

void fdWalkGridLines(const fdgridframe *frame, const fdLatticeSegmentSink &sink, bool &abort) {
    WalkCellEdges(frame, sink, abort, [](int, int, int, int) { return true; });
}

void fdWalkGridBoundary(const fdgridframe *frame, const fdLatticeSegmentSink &sink, bool &abort) {
    WalkCellEdges(frame, sink, abort, [frame](int r1, int c1, int r2, int c2) {
        return fdLatticeStateDiffers(frame, r1, c1, r2, c2) != 0;
    });
}

void fdWalkBlockGridLines(const fdgridframe *frame, const fdSegmentSink &sink) {
    if (!frame)
        return;
    ForEachActiveCellSquare(frame, [&sink](int, int, const Pt3d(&corners)[4]) {
        for (int k = 0; k < 4; ++k)
            sink(corners[k], corners[(k + 1) % 4]);
    });
    for (int r = 0; r < frame->latticeRows; r += 2)
        for (int c = 0; c < frame->latticeCols; c += 2) {
            double low = 99999999.99;
            double high = -99999999.99;
            int active = 0;
            for (int dr : {-1, 1})
                for (int dc : {-1, 1})
                    if (ItemActive(frame, r + dr, c + dc)) {
                        const double z = CentreElevation(frame, r + dr, c + dc);
                        low = std::min(low, z);
                        high = std::max(high, z);
                        ++active;
                    }
            if (active >= 2) {
                const Pt3d node = fdLatticeLocation(frame, r, c);
                sink(AtElevation(node, low), AtElevation(node, high));
            }
        }
}

void fdWalkBlockBoundary(const fdgridframe *frame, const fdSegmentSink &sink) {
    if (!frame)
        return;
    ForEachActiveCellSquare(frame, [frame, &sink](int r, int c, const Pt3d(&corners)[4]) {
        // Above, below, right, left, with the side each shares.
        const int neighbours[4][4] = {{-2, 0, 0, 1}, {2, 0, 2, 3}, {0, 2, 1, 2}, {0, -2, 3, 0}};
        for (const auto &[dr, dc, a, b] : neighbours)
            if (fdLatticeStateDiffers(frame, r, c, r + dr, c + dc))
                sink(corners[a], corners[b]);
    });
}

bool fdCellNotPit(const fdgridframe *frame, int r, int c) {
    if (!ItemActive(frame, r, c))
        return true;
    const double z = CentreElevation(frame, r, c);
    for (const auto &[dr, dc] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}})
        if (ItemActive(frame, r + dr, c + dc) && CentreElevation(frame, r + dr, c + dc) <= z)
            return true;
    return false;
}

std::vector<std::pair<int, int>> fdDigitalDamCells(const fdgridframe *frame, int outletRow,
                                                   int outletCol) {
    std::vector<std::pair<int, int>> pits;
    if (!frame)
        return pits;
    for (int r = 3; r <= frame->latticeRows - 4; r += 2)
        for (int c = 3; c <= frame->latticeCols - 4; c += 2)
            if (!fdCellNotPit(frame, r, c) && r != 2 * outletRow - 1 && c != 2 * outletCol - 1)
                pits.emplace_back(r, c);
    return pits;
}

std::vector<fdFlowArrow> fdFlowArrows(const fdgridframe *frame) {
    std::vector<fdFlowArrow> arrows;
    if (!frame)
        return arrows;
    // Every cell with a neighbour to the right or below, the last row's and
    // column's included.
    for (int r = 1; r < frame->latticeRows - 1; r += 2)
        for (int c = 1; c < frame->latticeCols - 1; c += 2) {
            if (!ItemActive(frame, r, c))
                continue;
            const double z = CentreElevation(frame, r, c);
            if (c + 2 < frame->latticeCols - 1 && ItemActive(frame, r, c + 2)) {
                // Toward the lower cell; with equal elevations, the right one.
                if (CentreElevation(frame, r, c + 2) <= z)
                    arrows.push_back(MakeFlowArrow(frame, r, c, r, c + 2, r, c + 1, r - 1, c + 1));
                else
                    arrows.push_back(MakeFlowArrow(frame, r, c + 2, r, c, r, c + 1, r - 1, c + 1));
            }
            if (r + 2 < frame->latticeRows - 1 && ItemActive(frame, r + 2, c)) {
                if (CentreElevation(frame, r + 2, c) <= z)
                    arrows.push_back(MakeFlowArrow(frame, r, c, r + 2, c, r + 1, c, r + 1, c - 1));
                else
                    arrows.push_back(MakeFlowArrow(frame, r + 2, c, r, c, r + 1, c, r + 1, c - 1));
            }
        }
    return arrows;
}

void fdCellPairEdge(int i1, int j1, int i2, int j2, int (&positions)[3][2]) {
    const int row = i1 + i2 - 1;
    const int col = j1 + j2 - 1;
    if (i1 != i2) {
        positions[0][0] = positions[1][0] = positions[2][0] = row;
        positions[0][1] = col - 1;
        positions[1][1] = col;
        positions[2][1] = col + 1;
    } else {
        positions[0][1] = positions[1][1] = positions[2][1] = col;
        positions[0][0] = row - 1;
        positions[1][0] = row;
        positions[2][0] = row + 1;
    }
}

std::vector<std::pair<int, int>> fdActiveCellsWhere(const fdgridframe *frame,
                                                    const std::function<bool(int, int)> &test) {
    std::vector<std::pair<int, int>> cells;
    if (!frame)
        return cells;
    for (int r = 1; r < frame->latticeRows; r += 2)
        for (int c = 1; c < frame->latticeCols; c += 2)
            if (ItemActive(frame, r, c) && test(r / 2 + 1, c / 2 + 1))
                cells.emplace_back(r, c);
    return cells;
}

std::string fdElevationLabelText(const fdgridframe *frame, int r, int c) {
    std::string text;
    StringPrintf(text, "%3.3lf", PrintfArg(CentreElevation(frame, r, c)));
    return text;
}

std::string fdValueLabelText(const fdgridframe *frame, int r, int c) {
    std::string text;
    if (frame->activeIndexMap) {
        const auto cell = static_cast<std::size_t>(r / 2 * (frame->latticeCols / 2) + c / 2);
        StringPrintf(
            text, "%d",
            PrintfArg(cell < frame->values.size() ? static_cast<int>(frame->values[cell]) : 0));
    } else {
        StringPrintf(text, "%3.3lf", PrintfArg(fdLatticeValue(frame, r, c)));
    }
    return text;
}
