#include "zylng/geometry/GmMultiPolyIntersector.h"

#include "zylng/geometry/geoms.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zyl {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using BPoint = bg::model::d2::point_xy<double>;
using BBox = bg::model::box<BPoint>;
using BPolygon = bg::model::polygon<BPoint>;
using BLine = bg::model::linestring<BPoint>;
using RtreeValue = std::pair<BBox, int>;
using Rtree = bgi::rtree<RtreeValue, bgi::quadratic<8, 2>>;

} // namespace

class GmMultiPolyIntersectorImpl : public GmMultiPolyIntersector {
  public:
    GmMultiPolyIntersectorImpl(const std::vector<Pt3d> &a_points,
                               const std::vector<std::vector<int>> &a_polys,
                               std::shared_ptr<GmMultiPolyIntersectionSorter> a_sorter,
                               int a_startingId);

    void TraverseLineSegment(double a_x1, double a_y1, double a_x2, double a_y2,
                             std::vector<int> &a_polyids, std::vector<Pt3d> &a_pts) override {
        std::vector<double> tvalues;
        Traverse(a_x1, a_y1, a_x2, a_y2, a_polyids, tvalues, a_pts);
    }
    void TraverseLineSegment(double a_x1, double a_y1, double a_x2, double a_y2,
                             std::vector<int> &a_polyids) override {
        std::vector<double> tvalues;
        std::vector<Pt3d> pts;
        Traverse(a_x1, a_y1, a_x2, a_y2, a_polyids, tvalues, pts);
    }
    void TraverseLineSegment(double a_x1, double a_y1, double a_x2, double a_y2,
                             std::vector<int> &a_polyids, std::vector<double> &a_tvalues) override {
        std::vector<Pt3d> pts;
        Traverse(a_x1, a_y1, a_x2, a_y2, a_polyids, a_tvalues, pts);
    }

  private:
    void Traverse(double a_x1, double a_y1, double a_x2, double a_y2, std::vector<int> &a_polyids,
                  std::vector<double> &a_tvalues, std::vector<Pt3d> &a_pts);
    bool Usable(size_t a_index) const;
    const BPolygon &BuildBoostPoly(int a_index);
    void PolysContainingPoint(const Pt3d &a_pt, std::set<int> &a_polys);
    void ComputeIntersections();
    void AddVerticesOnSegment(int a_index, std::vector<Pt3d> &a_points) const;
    void ComputeTValues();
    void SortIntersections();
    void AddStartAndEndEntries();

    GmMultiPolyIntersectorData m_d;
    Pt3d m_pt1, m_pt2;
    Rtree m_rtree;
    BLine m_line;
    double m_buffer = 0.0;
    int m_startingId = 1;
    std::vector<BPolygon> m_boostPolys;
    std::shared_ptr<GmMultiPolyIntersectionSorter> m_sorter;
    // Scratch of one traversal, kept to reuse its memory.
    std::vector<RtreeValue> m_candidates;
    std::vector<BPoint> m_crossings;
    std::vector<Pt3d> m_polyPoints;
};

GmMultiPolyIntersectorImpl::GmMultiPolyIntersectorImpl(
    const std::vector<Pt3d> &a_points, const std::vector<std::vector<int>> &a_polys,
    std::shared_ptr<GmMultiPolyIntersectionSorter> a_sorter, int a_startingId)
    : m_startingId(a_startingId), m_sorter(std::move(a_sorter)) {
    m_d.m_points = a_points;
    m_d.m_polys = a_polys;

    double minX = DBL_MAX, minY = DBL_MAX, maxX = -DBL_MAX, maxY = -DBL_MAX;
    for (size_t i = 0; i < m_d.m_polys.size(); ++i) {
        if (!Usable(i))
            continue;
        for (int index : m_d.m_polys[i]) {
            const Pt3d &p = m_d.m_points[static_cast<size_t>(index)];
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    if (minX <= maxX)
        m_buffer = 1e-5 * gmXyDistance(minX, minY, maxX, maxY);

    std::vector<RtreeValue> values;
    for (size_t i = 0; i < m_d.m_polys.size(); ++i) {
        if (!Usable(i))
            continue;
        BBox box(BPoint(DBL_MAX, DBL_MAX), BPoint(-DBL_MAX, -DBL_MAX));
        for (int index : m_d.m_polys[i]) {
            const Pt3d &p = m_d.m_points[static_cast<size_t>(index)];
            bg::expand(box, BPoint(p.x, p.y));
        }
        box.min_corner() = BPoint(box.min_corner().x() - m_buffer, box.min_corner().y() - m_buffer);
        box.max_corner() = BPoint(box.max_corner().x() + m_buffer, box.max_corner().y() + m_buffer);
        values.emplace_back(box, static_cast<int>(i));
    }
    m_rtree = Rtree(values.begin(), values.end());
    m_boostPolys.resize(m_d.m_polys.size());
}

// A polygon with an index outside the point list takes no part: it is never
// a candidate, though it keeps its id.
bool GmMultiPolyIntersectorImpl::Usable(size_t a_index) const {
    const std::vector<int> &poly = m_d.m_polys[a_index];
    return !poly.empty() && std::all_of(poly.begin(), poly.end(), [&](int a_point) {
        return a_point >= 0 && static_cast<size_t>(a_point) < m_d.m_points.size();
    });
}

const BPolygon &GmMultiPolyIntersectorImpl::BuildBoostPoly(int a_index) {
    BPolygon &poly = m_boostPolys[static_cast<size_t>(a_index)];
    if (poly.outer().empty()) {
        const std::vector<int> &loop = m_d.m_polys[static_cast<size_t>(a_index)];
        for (int index : loop) {
            const Pt3d &p = m_d.m_points[static_cast<size_t>(index)];
            poly.outer().emplace_back(p.x, p.y);
        }
        poly.outer().push_back(poly.outer().front());
    }
    return poly;
}

void GmMultiPolyIntersectorImpl::PolysContainingPoint(const Pt3d &a_pt, std::set<int> &a_polys) {
    const BPoint point(a_pt.x, a_pt.y);
    m_candidates.clear();
    m_rtree.query(bgi::intersects(point), std::back_inserter(m_candidates));
    for (const RtreeValue &candidate : m_candidates) {
        const BPolygon &poly = BuildBoostPoly(candidate.second);
        if (poly.outer().size() >= 4 && bg::covered_by(point, poly))
            a_polys.insert(candidate.second + 1);
    }
}

void GmMultiPolyIntersectorImpl::ComputeIntersections() {
    m_candidates.clear();
    m_rtree.query(bgi::intersects(m_line), std::back_inserter(m_candidates));
    // Crossings of equal parameter keep the polygons' order.
    std::sort(m_candidates.begin(), m_candidates.end(),
              [](const RtreeValue &a_a, const RtreeValue &a_b) { return a_a.second < a_b.second; });
    for (const RtreeValue &candidate : m_candidates) {
        const int index = candidate.second;
        const BPolygon &poly = BuildBoostPoly(index);
        m_crossings.clear();
        bg::intersection(m_line, poly, m_crossings);
        m_polyPoints.clear();
        for (const BPoint &crossing : m_crossings)
            m_polyPoints.emplace_back(crossing.x(), crossing.y(), 0.0);
        if (m_polyPoints.size() < 2)
            AddVerticesOnSegment(index, m_polyPoints);
        for (const Pt3d &pt : m_polyPoints)
            m_d.m_ixs.push_back({pt, index + 1, ix::kNoT});
    }
}

void GmMultiPolyIntersectorImpl::AddVerticesOnSegment(int a_index,
                                                      std::vector<Pt3d> &a_points) const {
    const double tol = m_buffer * 1e-6;
    const std::vector<int> &loop = m_d.m_polys[static_cast<size_t>(a_index)];
    for (size_t i = 0; i <= loop.size(); ++i) {
        const Pt3d &vertex = m_d.m_points[static_cast<size_t>(loop[i % loop.size()])];
        if (!gmPointOnSegmentWithTol(m_pt1, m_pt2, vertex.x, vertex.y, tol))
            continue;
        const bool known = std::any_of(a_points.begin(), a_points.end(), [&](const Pt3d &a_pt) {
            return gmEqualPointsXY(a_pt, vertex, tol);
        });
        if (!known)
            a_points.push_back(vertex);
    }
}

void GmMultiPolyIntersectorImpl::ComputeTValues() {
    // A segment of no length is a point: every crossing lies at its start.
    const double length = gmXyDistance(m_pt1, m_pt2);
    for (ix &crossing : m_d.m_ixs)
        if (crossing.m_t == ix::kNoT)
            crossing.m_t = length > 0.0 ? gmXyDistance(m_pt1, crossing.m_pt) / length : 0.0;
}

void GmMultiPolyIntersectorImpl::SortIntersections() {
    // Fewer than two crossings is ordinary (a segment wholly inside one
    // polygon has none) and needs no order.
    std::stable_sort(m_d.m_ixs.begin(), m_d.m_ixs.end(),
                     [](const ix &a_a, const ix &a_b) { return a_a.m_t < a_b.m_t; });
}

void GmMultiPolyIntersectorImpl::AddStartAndEndEntries() {
    std::vector<ix> &ixs = m_d.m_ixs;
    for (int id : m_d.m_polys1) {
        bool found = false;
        for (size_t i = 0; i < ixs.size() && ixs[i].m_t == 0.0 && !found; ++i)
            found = ixs[i].m_i == id;
        if (!found)
            ixs.insert(ixs.begin(), {m_pt1, id, 0.0});
    }
    for (int id : m_d.m_polys2) {
        bool found = false;
        for (size_t i = ixs.size(); i > 0 && ixs[i - 1].m_t == 1.0 && !found; --i)
            found = ixs[i - 1].m_i == id;
        if (!found)
            ixs.push_back({m_pt2, id, 1.0});
    }
}

void GmMultiPolyIntersectorImpl::Traverse(double a_x1, double a_y1, double a_x2, double a_y2,
                                          std::vector<int> &a_polyids,
                                          std::vector<double> &a_tvalues,
                                          std::vector<Pt3d> &a_pts) {
    m_pt1 = Pt3d(a_x1, a_y1, 0.0);
    m_pt2 = Pt3d(a_x2, a_y2, 0.0);
    PolysContainingPoint(m_pt1, m_d.m_polys1);
    PolysContainingPoint(m_pt2, m_d.m_polys2);
    // The crossings are computed on one orientation of the segment, so that a
    // segment and its reverse meet nearly parallel edges at the same points.
    if (a_x1 > a_x2 || (a_x1 == a_x2 && a_y1 >= a_y2))
        m_line.assign({BPoint(a_x1, a_y1), BPoint(a_x2, a_y2)});
    else
        m_line.assign({BPoint(a_x2, a_y2), BPoint(a_x1, a_y1)});
    ComputeIntersections();
    ComputeTValues();
    SortIntersections();
    AddStartAndEndEntries();
    if (m_sorter) {
        if (m_d.m_ixs.empty()) {
            // The segment meets no polygon: the answer is empty, with nothing
            // for the sorter to report.
            a_polyids.clear();
            a_tvalues.clear();
            a_pts.clear();
        } else {
            m_sorter->Sort(&m_d, a_polyids, a_tvalues, a_pts, 1e-13);
        }
    }
    if (m_startingId != 1)
        for (size_t i = 0; i + 1 < a_polyids.size(); ++i)
            if (a_polyids[i] != -1)
                a_polyids[i] += m_startingId - 1;
    m_d.m_ixs.clear();
    m_d.m_polys1.clear();
    m_d.m_polys2.clear();
    m_line.clear();
}

std::shared_ptr<GmMultiPolyIntersector> GmMultiPolyIntersector::New(
    const std::vector<Pt3d> &a_points, const std::vector<std::vector<int>> &a_polys,
    std::shared_ptr<GmMultiPolyIntersectionSorter> a_sorter, int a_startingId) {
    return std::make_shared<GmMultiPolyIntersectorImpl>(a_points, a_polys, std::move(a_sorter),
                                                        a_startingId);
}

} // namespace zyl
