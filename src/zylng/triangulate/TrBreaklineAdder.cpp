#include "zylng/triangulate/TrBreaklineAdder.h"

#include "zylng/geometry/gmSegmentIntersection.h"
#include "zylng/misc/ZyEnsure.h"
#include "zylng/triangulate/TrTinGeom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zyl {

namespace {

constexpr int kBreakNext[3] = {1, 2, 0};

// A TIN edge that a segment crosses, running counter-clockwise in the
// triangle on the side of the segment's first point, with where the segment
// crosses it and the edge's z there.
struct BreaklineCrossing {
    int pt1;
    int pt2;
    double x;
    double y;
    double z;
};

class TrBreaklineAdderImpl final : public TrBreaklineAdder {
  public:
    void AttachObserver(std::shared_ptr<Observer> a_observer) override {
        m_observer = std::move(a_observer);
    }
    void SetTin(std::shared_ptr<TrTinGeom> a_tin, double a_tolerance) override;
    void AddBreakline(const std::vector<int> &a_line) override;
    void AddBreaklines(const std::vector<std::vector<int>> &a_lines) override;

  private:
    void AddBreaklineSegment(int a_a, int a_b);
    void FindCrossedEdges(int a_a, int a_b, std::vector<BreaklineCrossing> &a_crossings);
    // The edge of the triangle beyond (a_edge2 -> a_edge1 seen from it) that
    // the segment a-b leaves it by, or (-1, -1).
    void FindIntersectingEdgeFromEdge(int a_edge1, int a_edge2, int a_a, int a_b, int &a_next1,
                                      int &a_next2, double &a_x, double &a_y, double &a_zEdge);
    void ToleranceFromExtents();
    bool Intersect(int a_a, int a_b, int a_p1, int a_p2, double *a_x, double *a_y,
                   double *a_zEdge) const;

    std::shared_ptr<TrTinGeom> m_tin;
    std::shared_ptr<Observer> m_observer;
    double m_xyTol = 1e-9;
    uint64_t m_segmentTotal = 0;
    uint64_t m_segmentCount = 0;
};

void TrBreaklineAdderImpl::SetTin(std::shared_ptr<TrTinGeom> a_tin, double a_tolerance) {
    m_tin = std::move(a_tin);
    ZY_ENSURE_TRUE_T(m_tin, std::runtime_error("Tin is null."));
    if (a_tolerance < 0.0)
        ToleranceFromExtents();
    else
        m_xyTol = a_tolerance;
}

void TrBreaklineAdderImpl::ToleranceFromExtents() {
    const std::vector<Pt3d> &pts = m_tin->Points();
    if (pts.empty())
        return;
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Pt3d &p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double diagonal =
        std::sqrt((maxX - minX) * (maxX - minX) + (maxY - minY) * (maxY - minY));
    m_xyTol = std::max(1e-9 * diagonal, 1e-9);
}

void TrBreaklineAdderImpl::AddBreakline(const std::vector<int> &a_line) {
    ZY_ENSURE_TRUE_T(m_tin, std::runtime_error("No tin set in TrBreaklineAdder."));
    if (m_observer && m_segmentTotal == 0) {
        m_observer->BeginOperation("Adding Breaklines");
        m_segmentTotal = a_line.empty() ? 0 : a_line.size() - 1;
        m_segmentCount = 0;
    }
    for (size_t i = 1; i < a_line.size(); ++i) {
        if (!m_tin->VerticesAreAdjacent(a_line[i - 1], a_line[i]))
            AddBreaklineSegment(a_line[i - 1], a_line[i]);
        if (m_observer) {
            m_observer->ReportProgress(static_cast<double>(m_segmentCount) /
                                       static_cast<double>(m_segmentTotal));
            ++m_segmentCount;
        }
    }
}

void TrBreaklineAdderImpl::AddBreaklines(const std::vector<std::vector<int>> &a_lines) {
    ZY_ENSURE_TRUE_T(m_tin, std::runtime_error("No tin set in TrBreaklineAdder."));
    if (m_observer) {
        m_observer->BeginOperation("Adding Breaklines");
        m_segmentCount = 0;
        m_segmentTotal = 0;
        for (const std::vector<int> &line : a_lines)
            m_segmentTotal += line.empty() ? 0 : line.size() - 1;
    }
    for (const std::vector<int> &line : a_lines)
        AddBreakline(line);
    m_segmentTotal = 0;
    m_segmentCount = 0;
}

bool TrBreaklineAdderImpl::Intersect(int a_a, int a_b, int a_p1, int a_p2, double *a_x, double *a_y,
                                     double *a_zEdge) const {
    const std::vector<Pt3d> &pts = m_tin->Points();
    return gmIntersectLineSegmentsWithTol(pts[a_a], pts[a_b], pts[a_p1], pts[a_p2], a_x, a_y,
                                          nullptr, a_zEdge, m_xyTol) != 0;
}

void TrBreaklineAdderImpl::FindCrossedEdges(int a_a, int a_b,
                                            std::vector<BreaklineCrossing> &a_crossings) {
    const TrTinGeom &tin = *m_tin;
    BreaklineCrossing crossing{-1, -1, 0, 0, 0};
    for (int t : tin.TrianglesOfPoints()[a_a]) {
        const int local = tin.LocalIndex(t, a_a);
        const int p1 = tin.PointIndex(t, kBreakNext[local]);
        const int p2 = tin.PointIndex(t, kBreakNext[kBreakNext[local]]);
        if (Intersect(a_a, a_b, p1, p2, &crossing.x, &crossing.y, &crossing.z)) {
            crossing.pt1 = p1;
            crossing.pt2 = p2;
            break;
        }
    }
    // A segment through another TIN point could circle it; no walk crosses
    // more edges than the TIN has triangles.
    const size_t maxCrossings = tin.TriangleCount();
    while (crossing.pt1 != -1 && crossing.pt1 != a_b && crossing.pt2 != a_b &&
           a_crossings.size() < maxCrossings) {
        a_crossings.push_back(crossing);
        FindIntersectingEdgeFromEdge(crossing.pt2, crossing.pt1, a_a, a_b, crossing.pt1,
                                     crossing.pt2, crossing.x, crossing.y, crossing.z);
    }
}

void TrBreaklineAdderImpl::FindIntersectingEdgeFromEdge(int a_edge1, int a_edge2, int a_a, int a_b,
                                                        int &a_next1, int &a_next2, double &a_x,
                                                        double &a_y, double &a_zEdge) {
    const TrTinGeom &tin = *m_tin;
    // The triangle beyond the edge holds it as a_edge1 -> a_edge2.
    const int tri = tin.TriangleWithReversedEdge(a_edge2, a_edge1);
    ZY_ENSURE_TRUE_T(tri != -1, std::runtime_error("Void in breakline"));
    const int k = tin.LocalIndex(tri, a_edge2);
    const int candidates[2][2] = {
        {tin.PointIndex(tri, k), tin.PointIndex(tri, kBreakNext[k])},
        {tin.PointIndex(tri, kBreakNext[k]), tin.PointIndex(tri, kBreakNext[kBreakNext[k]])}};
    for (const auto &edge : candidates) {
        if (!Intersect(a_a, a_b, edge[0], edge[1], &a_x, &a_y, &a_zEdge))
            continue;
        int again, local1, local2;
        if (!tin.TriangleWithEdge(edge[0], edge[1], again, local1, local2) || again != tri)
            throw std::runtime_error("Void in breakline");
        a_next1 = edge[0];
        a_next2 = edge[1];
        return;
    }
    a_next1 = a_next2 = -1;
}

void TrBreaklineAdderImpl::AddBreaklineSegment(int a_a, int a_b) {
    std::vector<BreaklineCrossing> crossings;
    FindCrossedEdges(a_a, a_b, crossings);
    TrTinGeom &tin = *m_tin;
    // Each pass that swaps moves the segment closer to being an edge; a
    // segment that cannot become one (it runs through another point) could
    // otherwise swap back and forth.
    const size_t maxPasses = 4 * crossings.size() + 4;
    size_t passes = 1;
    bool checkAngle = true;
    bool swapped = false;
    size_t cursor = 0;
    while (!crossings.empty() && cursor < crossings.size()) {
        BreaklineCrossing &crossing = crossings[cursor];
        const int far = tin.TriangleWithReversedEdge(crossing.pt1, crossing.pt2);
        const int near = tin.TriangleWithReversedEdge(crossing.pt2, crossing.pt1);
        // a and b were not adjacent when the segment began; only a swap whose
        // new diagonal is a-b makes them so.
        bool joined = false;
        if (!tin.SwapEdge(far, near, checkAngle)) {
            ++cursor;
        } else {
            swapped = true;
            const int c = tin.CommonEdgeIndex(far, near);
            const int q1 = tin.PointIndex(far, c);
            const int q2 = tin.PointIndex(far, kBreakNext[c]);
            joined = (q1 == a_a && q2 == a_b) || (q1 == a_b && q2 == a_a);
            if (q1 == a_a || q1 == a_b || q2 == a_a || q2 == a_b ||
                !Intersect(a_a, a_b, q1, q2, nullptr, nullptr, nullptr)) {
                crossings.erase(crossings.begin() + static_cast<std::ptrdiff_t>(cursor));
            } else {
                crossing.pt1 = q1;
                crossing.pt2 = q2;
                ++cursor;
            }
        }
        if (cursor >= crossings.size() && far >= 0 && near >= 0) {
            if (!swapped && !checkAngle)
                return;
            if (!swapped)
                checkAngle = false;
            if (++passes > maxPasses) {
                ZY_LOG(ZY_SEVERITY::stackable,
                       "The breakline segment from point " + std::to_string(a_a) + " to point " +
                           std::to_string(a_b) + " could not be made a TIN edge.");
                return;
            }
            cursor = 0;
            swapped = false;
        } else if (joined) {
            return;
        }
    }
}

} // namespace

std::shared_ptr<TrBreaklineAdder> TrBreaklineAdder::New() {
    return std::make_shared<TrBreaklineAdderImpl>();
}

} // namespace zyl
