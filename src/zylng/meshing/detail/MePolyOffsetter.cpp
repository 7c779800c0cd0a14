#include "zylng/meshing/detail/MePolyOffsetter.h"

#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmTriangle.h"
#include "zylng/meshing/detail/MePolyCleaner.h"

#include <algorithm>
#include <cmath>

namespace zyl {
namespace {

// The row's constants are kept to the digits the paving was tuned with.
constexpr double kOffHalfRoot3 = 0.866025403784;
constexpr double kOffQuarterRoot3 = 0.4330127019;
constexpr double kOffPiOver6 = 0.523598775598299;
constexpr double kOffPiOver3 = 1.0471975511966;
constexpr double kOff2PiOver3 = 2.0943951023932;
constexpr double kOff4PiOver3 = 4.18879020478639;
constexpr double kOff3PiOver2 = 4.71238898038469;
constexpr double kOffMinus7PiOver3 = -7.33038285837618;
constexpr double kOff2Pi = 6.283185307179586;

struct OffsetCorner {
    double angle = 0.0;
    int cornerClass = 0;
};

// The angle of the area to pave at P[c], a straight turn back counting as a
// full turn, and its class: whole 60-degree steps in the angle + 30, minus 3.
OffsetCorner OffsetCornerAt(const Pt3d &a_prev, const Pt3d &a_corner, const Pt3d &a_next) {
    OffsetCorner corner;
    corner.angle = gmAngleBetween2DVectors(a_prev.x - a_corner.x, a_prev.y - a_corner.y,
                                           a_next.x - a_corner.x, a_next.y - a_corner.y);
    if (std::fabs(corner.angle) <= 1e-5)
        corner.angle = kOff2Pi;
    corner.cornerClass =
        -3 - static_cast<int>(((corner.angle + kOffPiOver6) / kOffMinus7PiOver3) * 7.0);
    return corner;
}

// a_point turned counter-clockwise about a_centre by a_phi.
Pt3d OffsetRotate(const Pt3d &a_point, const Pt3d &a_centre, double a_phi, double a_z) {
    const double c = std::cos(a_phi), s = std::sin(a_phi);
    return {c * a_point.x - s * a_point.y + (1 - c) * a_centre.x + a_centre.y * s,
            c * a_point.y + s * a_point.x + (1 - c) * a_centre.y - a_centre.x * s, a_z};
}

// The loop without a repeated closing point and without zero-length edges,
// whose corner angles would be meaningless.
std::vector<Pt3d> OffsetDistinctPoints(const std::vector<Pt3d> &a_loop, double a_tol) {
    std::vector<Pt3d> pts;
    for (const Pt3d &p : a_loop) {
        if (pts.empty() || !gmEqualPointsXY(pts.back(), p, a_tol))
            pts.push_back(p);
    }
    while (pts.size() > 1 && gmEqualPointsXY(pts.back(), pts.front(), a_tol))
        pts.pop_back();
    return pts;
}

} // namespace

std::shared_ptr<MePolyOffsetter> MePolyOffsetter::New() {
    return std::make_shared<MePolyOffsetterImpl>();
}

MePolyOffsetterImpl::MePolyOffsetterImpl() : m_cleaner(MePolyCleaner::New()) {}

bool MePolyOffsetterImpl::Offset(const std::vector<Pt3d> &a_loop, int a_loopType, MeLoopSet &a_out,
                                 double a_xyTol) {
    m_xyTol = a_xyTol;
    m_loopType = a_loopType;
    if (!OffsetIntoRecord(a_loop))
        return false;
    a_out = m_record;
    return true;
}

bool MePolyOffsetterImpl::OffsetToPtLoops(const std::vector<Pt3d> &a_loop, int a_loopType,
                                          std::vector<std::vector<Pt3d>> &a_loops,
                                          std::vector<int> &a_loopTypes) {
    m_loopType = a_loopType;
    if (!OffsetIntoRecord(a_loop))
        return false;
    a_loopTypes = m_record.m_loopTypes;
    a_loops.clear();
    for (const std::vector<size_t> &loop : m_record.m_loops) {
        a_loops.emplace_back();
        for (size_t idx : loop)
            a_loops.back().push_back(m_record.m_pts[idx]);
    }
    return true;
}

bool MePolyOffsetterImpl::OffsetIntoRecord(const std::vector<Pt3d> &a_loop) {
    std::vector<Pt3d> row = BuildRawRow(a_loop);
    if (a_loop.size() == 3 && row.size() == 3) {
        int inside = 0;
        for (const Pt3d &p : row) {
            if (gmInsideTriangleWithTol(a_loop[0], a_loop[1], a_loop[2], p.x, p.y, m_xyTol))
                ++inside;
        }
        if (inside < 2)
            row.clear();
    }
    if (row.size() < 3)
        return false;
    m_cleaner->CleanOffsetLoop(row, m_loopType, m_xyTol, m_record);
    FindAnchorsAndRotateLoops(row.size());
    return true;
}

std::vector<Pt3d> MePolyOffsetterImpl::BuildRawRow(const std::vector<Pt3d> &a_loop) {
    std::vector<Pt3d> row;
    const std::vector<Pt3d> pts = OffsetDistinctPoints(a_loop, m_xyTol);
    const size_t n = pts.size();
    if (n < 3)
        return row;
    OffsetCorner prev = OffsetCornerAt(pts[n - 3], pts[n - 2], pts[n - 1]);
    for (size_t visit = 0; visit < n; ++visit) {
        const size_t c = (visit + n - 1) % n;
        const Pt3d &pd = pts[(c + n - 1) % n];
        const Pt3d &pc = pts[c];
        const Pt3d &pi = pts[(c + 1) % n];
        const OffsetCorner corner = OffsetCornerAt(pd, pc, pi);
        const double z = (pc.z + pd.z) * 0.5;
        if (prev.cornerClass >= -1 && corner.cornerClass >= -1 &&
            prev.angle + corner.angle > kOff4PiOver3) {
            AddRowPoint(row, {(pd.x + pc.x) * 0.5 + (pc.y - pd.y) * kOffHalfRoot3,
                              (pd.y + pc.y) * 0.5 + (pd.x - pc.x) * kOffHalfRoot3, z});
        }
        const double l1 = gmXyDistance(pd, pc);
        const double l2 = gmXyDistance(pi, pc);
        const auto alongPrevEdge = [&](double a_distance) {
            const double f = a_distance / l1;
            return Pt3d(pc.x + f * (pd.x - pc.x), pc.y + f * (pd.y - pc.y), z);
        };
        if (corner.cornerClass == 1) {
            AddRowPoint(row, OffsetRotate(alongPrevEdge(kOffQuarterRoot3 * (l1 + l2)), pc,
                                          corner.angle * 0.5, z));
        } else if (corner.cornerClass >= 2) {
            const int k = corner.cornerClass;
            const double theta = (corner.angle - kOff2PiOver3) / (k + 1);
            const double w = theta * (k + 1) - kOffPiOver3;
            for (int j = 1; j <= k; ++j) {
                const double r = kOffHalfRoot3 * (l1 + ((j * theta - kOffPiOver6) / w) * (l2 - l1));
                AddRowPoint(row, OffsetRotate(alongPrevEdge(r), pc, j * theta + kOffPiOver3, z));
            }
        }
        prev = corner;
    }
    return row;
}

void MePolyOffsetterImpl::AddRowPoint(std::vector<Pt3d> &a_row, const Pt3d &a_point) {
    if (a_row.empty()) {
        a_row.push_back(a_point);
        m_lastIdx = 0;
        m_prevIdx = -1;
        m_dropPending = false;
        return;
    }
    if (m_prevIdx == -1) {
        a_row.push_back(a_point);
        m_prevIdx = 0;
        m_lastIdx = 1;
        return;
    }
    const Pt3d last = a_row[m_lastIdx];
    const Pt3d before = a_row[m_prevIdx];
    const double turn = gmAngleBetween2DVectors(before.x - last.x, before.y - last.y,
                                                a_point.x - last.x, a_point.y - last.y);
    // A spike pointing back at the loop leaves when the next point arrives.
    if (m_dropPending) {
        a_row[m_prevIdx] = last;
        a_row[m_lastIdx] = a_point;
    } else {
        a_row.push_back(a_point);
        m_prevIdx = m_lastIdx;
        ++m_lastIdx;
    }
    m_dropPending = turn > kOff3PiOver2;
}

void MePolyOffsetterImpl::FindAnchorsAndRotateLoops(size_t a_rawRowSize) {
    std::vector<size_t> &anchors = m_record.m_anchorPts;
    anchors.clear();
    const size_t count = m_record.m_pts.size();
    std::vector<int> uses(count, 0);
    for (const std::vector<size_t> &loop : m_record.m_loops) {
        for (size_t idx : loop)
            ++uses[idx];
    }
    std::vector<char> isAnchor(count, 0);
    const auto addAnchor = [&](size_t a_idx) {
        anchors.push_back(a_idx);
        isAnchor[a_idx] = 1;
    };
    for (size_t idx = 0; idx < count; ++idx) {
        if (uses[idx] > 1)
            addAnchor(idx);
    }
    for (size_t idx = a_rawRowSize; idx < count; ++idx) {
        if (uses[idx] > 0 && !isAnchor[idx])
            addAnchor(idx);
    }
    for (const std::vector<size_t> &loop : m_record.m_loops) {
        if (!loop.empty() &&
            std::none_of(loop.begin(), loop.end(), [&](size_t i) { return isAnchor[i] != 0; }))
            addAnchor(loop.front());
    }
    for (std::vector<size_t> &loop : m_record.m_loops) {
        const auto start =
            std::find_if(loop.begin(), loop.end(), [&](size_t i) { return isAnchor[i] != 0; });
        if (start != loop.end())
            std::rotate(loop.begin(), start, loop.end());
    }
}

} // namespace zyl
