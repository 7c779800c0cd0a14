#include "zylng/meshing/detail/MePolyPts.h"

#include "zylng/geometry/BoostGeometryPt.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"
#include "zylng/interpolate/PtSearch.h"
#include "zylng/misc/ZyLog.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace zyl {
namespace {
namespace polypts {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Ring = bg::model::ring<Pt3d, true, true>;
using BoxPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<BoxPoint>;
using Intersections = std::map<const MePolyPts::Loop *, std::map<size_t, MePolyPts::SegmentPts>>;

// Parallel segments closer to it than this are taken as parallel, and
// parameters this close to 0 or 1 as the segment's end.
const double kParallelOrEndTol = 1e-13;

size_t NextInLoop(const MePolyPts::Loop &a_loop, size_t a_i) {
    return a_loop[a_i + 1 == a_loop.size() ? 0 : a_i + 1];
}

std::vector<Box> SegmentEnvelopes(const MePolyPts::Loop &a_loop, const std::vector<Pt3d> &a_pts) {
    std::vector<Box> boxes;
    boxes.reserve(a_loop.size());
    for (size_t i = 0; i < a_loop.size(); ++i) {
        const Pt3d &p = a_pts[a_loop[i]], &q = a_pts[NextInLoop(a_loop, i)];
        boxes.emplace_back(BoxPoint(std::min(p.x, q.x), std::min(p.y, q.y)),
                           BoxPoint(std::max(p.x, q.x), std::max(p.y, q.y)));
    }
    return boxes;
}

// The parameter of p along a-b; p snaps to an end it coincides with.
double ParamAlongSegment(const Pt3d &a_a, const Pt3d &a_b, Pt3d &a_p, double a_tol) {
    const double dx = a_b.x - a_a.x, dy = a_b.y - a_a.y;
    double t = 0.0;
    if (std::fabs(dx) > std::fabs(dy))
        t = (a_p.x - a_a.x) / dx;
    else if (dy != 0.0)
        t = (a_p.y - a_a.y) / dy;
    if (gmEqualPointsXY(a_p, a_a, a_tol) || (t < 0.0 && std::fabs(t) <= kParallelOrEndTol)) {
        t = 0.0;
        a_p = a_a;
    }
    if (gmEqualPointsXY(a_p, a_b, a_tol) || (t > 1.0 && std::fabs(t - 1.0) <= kParallelOrEndTol)) {
        t = 1.0;
        a_p = a_b;
    }
    return t;
}

void RecordIntersection(size_t a_segment, const MePolyPts::Loop &a_loop, size_t a_ptIdx, double a_t,
                        Intersections &a_intersections) {
    if (a_t >= 0.0 && a_t <= 1.0)
        a_intersections[&a_loop][a_segment].emplace(a_t, a_ptIdx);
}

// Where segments a-b and c-d meet; collinear segments meet at d when it lies
// on a-b and at b when it lies on c-d.
bool SegmentIntersectionPts(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, const Pt3d &a_d,
                            double a_tol, std::vector<Pt3d> &a_out) {
    a_out.clear();
    const double cross = (a_d.y - a_c.y) * (a_b.x - a_a.x) - (a_b.y - a_a.y) * (a_d.x - a_c.x);
    if (std::fabs(cross) <= kParallelOrEndTol) {
        if (gmPointOnSegmentWithTol(a_a, a_b, a_d.x, a_d.y, a_tol))
            a_out.push_back(a_d);
        if (gmPointOnSegmentWithTol(a_c, a_d, a_b.x, a_b.y, a_tol))
            a_out.push_back(a_b);
        return !a_out.empty();
    }
    Pt3d p;
    double zOnSecond = 0.0;
    if (!gmIntersectLineSegmentsWithTol(a_a, a_b, a_c, a_d, &p.x, &p.y, &p.z, &zOnSecond, a_tol))
        return false;
    a_out.push_back(p);
    return true;
}

// Segments that share an end meet there only; of the second segment's far
// end, a place on the first segment is recorded.
bool SegmentsShareEndPt(size_t a_i, size_t a_j, const MePolyPts::Loop &a_loopA,
                        const MePolyPts::Loop &a_loopB, const std::vector<Pt3d> &a_pts,
                        double a_tol, Intersections &a_intersections) {
    const size_t a0 = a_loopA[a_i], a1 = NextInLoop(a_loopA, a_i);
    const size_t b0 = a_loopB[a_j], b1 = NextInLoop(a_loopB, a_j);
    const bool a0Shared = a0 == b0 || a0 == b1, a1Shared = a1 == b0 || a1 == b1;
    if (a0Shared && a1Shared)
        return true;
    if (!a0Shared && !a1Shared)
        return false;
    const size_t far = (b0 == a0 || b0 == a1) ? b1 : b0;
    Pt3d farPt = a_pts[far];
    if (gmPointOnSegmentWithTol(a_pts[a0], a_pts[a1], farPt.x, farPt.y, a_tol)) {
        const double t = ParamAlongSegment(a_pts[a0], a_pts[a1], farPt, a_tol);
        RecordIntersection(a_i, a_loopA, far, t, a_intersections);
    }
    return true;
}

void IntersectSegmentPair(size_t a_i, size_t a_j, const MePolyPts::Loop &a_loopA,
                          const MePolyPts::Loop &a_loopB, std::vector<Pt3d> &a_pts, double a_tol,
                          Intersections &a_intersections, PtSearch *a_search) {
    if (SegmentsShareEndPt(a_i, a_j, a_loopA, a_loopB, a_pts, a_tol, a_intersections))
        return;
    const size_t b = NextInLoop(a_loopA, a_i), d = NextInLoop(a_loopB, a_j);
    // Copies: new points may move the list.
    const Pt3d pa = a_pts[a_loopA[a_i]], pb = a_pts[b], pc = a_pts[a_loopB[a_j]], pd = a_pts[d];
    std::vector<Pt3d> meetings;
    SegmentIntersectionPts(pa, pb, pc, pd, a_tol, meetings);
    for (Pt3d &p : meetings) {
        const double t1 = ParamAlongSegment(pa, pb, p, a_tol);
        const double t2 = ParamAlongSegment(pc, pd, p, a_tol);
        if (t1 == 1.0) {
            RecordIntersection(a_j, a_loopB, b, t2, a_intersections);
        } else if (t1 > 0.0) {
            if (t2 == 1.0) {
                RecordIntersection(a_i, a_loopA, d, t1, a_intersections);
            } else if (t2 != 0.0) {
                int idx = static_cast<int>(a_pts.size());
                if (a_search)
                    a_search->AddPtToVectorIfUnique(p, a_tol, idx);
                else
                    a_pts.push_back(p);
                RecordIntersection(a_i, a_loopA, size_t(idx), t1, a_intersections);
                RecordIntersection(a_j, a_loopB, size_t(idx), t2, a_intersections);
            }
        }
    }
}

std::vector<Pt3d> LoopPoints(const MePolyPts::Loop &a_loop, const std::vector<Pt3d> &a_pts) {
    std::vector<Pt3d> points;
    points.reserve(a_loop.size());
    for (size_t idx : a_loop)
        points.push_back(a_pts[idx]);
    return points;
}

double LoopArea(const MePolyPts::Loop &a_loop, const std::vector<Pt3d> &a_pts) {
    const std::vector<Pt3d> points = LoopPoints(a_loop, a_pts);
    return gmPolygonArea(points.data(), static_cast<long long>(points.size()));
}

Ring ClosedRing(const MePolyPts::Loop &a_loop, const std::vector<Pt3d> &a_pts) {
    Ring ring;
    for (size_t idx : a_loop)
        ring.push_back(a_pts[idx]);
    if (!a_loop.empty())
        ring.push_back(a_pts[a_loop.front()]);
    return ring;
}

// Winding test, a point on the ring counting as inside; a ring of fewer than
// four points (three and the closing one) holds nothing.
bool AllLoopPtsInRing(const Ring &a_ring, const MePolyPts::Loop &a_loop,
                      const std::vector<Pt3d> &a_pts) {
    for (size_t idx : a_loop)
        if (a_ring.size() < 4 || !bg::covered_by(a_pts[idx], a_ring))
            return false;
    return true;
}

// For each loop the positions of the loops that contain it.
std::vector<std::vector<size_t>>
FindContainingLoops(const std::vector<const MePolyPts::Loop *> &a_loops,
                    const std::vector<Pt3d> &a_pts) {
    std::vector<std::vector<size_t>> containers(a_loops.size());
    for (size_t i = 0; i < a_loops.size(); ++i) {
        const Ring ring = ClosedRing(*a_loops[i], a_pts);
        for (size_t j = 0; j < a_loops.size(); ++j)
            if (j != i && AllLoopPtsInRing(ring, *a_loops[j], a_pts))
                containers[j].push_back(i);
    }
    return containers;
}

} // namespace polypts
} // namespace

MePolyPts::MePolyPts() : m_p(std::make_shared<impl>()) {}

std::vector<size_t> MePolyPts::CoincidentPtMap() const {
    const std::vector<Pt3d> &pts = Pts();
    std::vector<size_t> map(pts.size());
    if (pts.empty())
        return map;
    std::iota(map.begin(), map.end(), size_t(0));
    std::shared_ptr<PtSearch> search = PtSearch::New(true);
    search->SetPts(pts.data(), pts.size());
    std::vector<int> found;
    for (size_t i = 0; i < pts.size(); ++i) {
        search->PtsWithinDist(int(i), pts[i], m_p->m_xyTol, found);
        for (int j : found)
            if (size_t(j) > i && map[j] == size_t(j))
                map[j] = map[i];
    }
    return map;
}

MePolyPts::Loop MePolyPts::CollapsedLoop() const {
    const std::vector<size_t> map = CoincidentPtMap();
    Loop loop;
    for (size_t i = 0; i < map.size(); ++i)
        if (i == 0 || map[i] != map[i - 1])
            loop.push_back(map[i]);
    return loop;
}

void MePolyPts::IntersectSegments(const Loop &a_loop) {
    namespace pp = polypts;
    const std::vector<pp::Box> boxes = pp::SegmentEnvelopes(a_loop, Pts());
    // Boxes that overlap or touch, from a tree; the pairs are then taken in
    // order of the first segment and then of the second, since new points are
    // numbered in that order.
    using Entry = std::pair<pp::Box, size_t>;
    std::vector<Entry> entries;
    entries.reserve(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        entries.emplace_back(boxes[i], i);
    const pp::bgi::rtree<Entry, pp::bgi::rstar<16>> tree(entries.begin(), entries.end());
    std::vector<Entry> hits;
    std::vector<size_t> partners;
    for (size_t i = 0; i < boxes.size(); ++i) {
        hits.clear();
        tree.query(pp::bgi::intersects(boxes[i]), std::back_inserter(hits));
        partners.clear();
        for (const Entry &hit : hits)
            if (hit.second > i)
                partners.push_back(hit.second);
        std::sort(partners.begin(), partners.end());
        for (size_t j : partners)
            pp::IntersectSegmentPair(i, j, a_loop, a_loop, Pts(), m_p->m_xyTol,
                                     m_p->m_segIntersections, m_p->m_ptSearch.get());
    }
}

std::list<size_t> MePolyPts::LoopWithIntersectionPts(const Loop &a_loop) const {
    std::list<size_t> walk;
    const auto recorded = m_p->m_segIntersections.find(&a_loop);
    for (size_t i = 0; i < a_loop.size(); ++i) {
        walk.push_back(a_loop[i]);
        if (recorded == m_p->m_segIntersections.end())
            continue;
        const auto onSegment = recorded->second.find(i);
        if (onSegment == recorded->second.end())
            continue;
        for (const auto &[t, idx] : onSegment->second)
            if (walk.back() != idx)
                walk.push_back(idx);
    }
    return walk;
}

void MePolyPts::SplitIntoLoops(std::list<size_t> &a_sequence, LoopList &a_loops) {
    // A run a, b, a shortens to a; taking the runs from the front, one stack
    // pass leaves what repeated passes would.
    std::vector<size_t> rest;
    rest.reserve(a_sequence.size());
    for (size_t idx : a_sequence) {
        if (rest.size() >= 2 && rest[rest.size() - 2] == idx)
            rest.pop_back();
        else
            rest.push_back(idx);
    }
    a_sequence.clear();
    // The walk so far has neither spikes nor repeats; a repeat closes a loop,
    // and the spikes it can leave lie where the walk goes on, so they are
    // met on the next entries.
    std::vector<size_t> walk;
    std::unordered_map<size_t, size_t> position;
    for (size_t idx : rest) {
        if (walk.size() >= 2 && walk[walk.size() - 2] == idx) {
            position.erase(walk.back());
            walk.pop_back();
            continue;
        }
        const auto seen = position.find(idx);
        if (seen != position.end()) {
            const size_t first = seen->second;
            a_loops.emplace_back(walk.begin() + long(first), walk.end());
            for (size_t k = first; k < walk.size(); ++k)
                position.erase(walk[k]);
            walk.resize(first);
        }
        position[idx] = walk.size();
        walk.push_back(idx);
    }
    if (!walk.empty())
        a_loops.emplace_back(std::move(walk));
}

void MePolyPts::RemoveLoopsByOrientation(LoopList &a_loops, int a_loopType) const {
    if (a_loopType != 0 && a_loopType != 1)
        return;
    a_loops.remove_if([&](const Loop &a_loop) {
        const double area = polypts::LoopArea(a_loop, Pts());
        return a_loopType == 0 ? area > 0.0 : area < 0.0;
    });
}

void MePolyPts::ClassifyLoopsFromInPolyAndRemoveInvalid(LoopList &a_loops,
                                                        std::vector<int> &a_loopTypes) const {
    std::vector<const Loop *> loops;
    for (const Loop &loop : a_loops)
        loops.push_back(&loop);
    const std::vector<std::vector<size_t>> containers = polypts::FindContainingLoops(loops, Pts());
    std::vector<double> areas;
    std::vector<char> keep;
    for (const Loop *loop : loops) {
        areas.push_back(polypts::LoopArea(*loop, Pts()));
        keep.push_back(areas.back() < 0.0 ? 0 : 1);
    }
    // A container earlier in the list is settled when it is read.
    for (size_t i = 0; i < loops.size(); ++i) {
        if (containers[i].size() == 1) {
            if (keep[containers[i].front()])
                keep[i] = !keep[i];
        } else if (containers[i].size() > 1) {
            ZY_LOG(ZY_SEVERITY::debug,
                   "Implement section in PolyCleanerImp::ClassifyLoopsFromInsidePoly");
        }
    }
    size_t i = 0;
    for (auto loop = a_loops.begin(); loop != a_loops.end(); ++i) {
        if (!keep[i]) {
            loop = a_loops.erase(loop);
            continue;
        }
        a_loopTypes.push_back(areas[i] >= 0.0 ? 1 : 2);
        ++loop;
    }
}

bool MePolyPts::LoopInsideLoop(const Loop &a_outer, const Loop &a_inner) const {
    return polypts::AllLoopPtsInRing(polypts::ClosedRing(a_outer, Pts()), a_inner, Pts());
}

bool MePolyPts::LoopInsidePolygon(const std::vector<Pt3d> &a_polygon, const Loop &a_loop) const {
    const polypts::Ring ring(a_polygon.begin(), a_polygon.end());
    return polypts::AllLoopPtsInRing(ring, a_loop, Pts());
}

size_t MePolyPts::AddUniquePt(const Pt3d &a_point) {
    if (!m_p->m_ptSearch) {
        m_p->m_ptSearch = PtSearch::New(true);
        m_p->m_ptSearch->SetVectorThatGrows(m_p->m_pts);
    }
    int idx = -1;
    m_p->m_ptSearch->AddPtToVectorIfUnique(a_point, m_p->m_xyTol, idx);
    return idx < 0 ? 0 : size_t(idx);
}

} // namespace zyl
