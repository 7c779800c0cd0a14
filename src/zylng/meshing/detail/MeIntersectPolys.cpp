#include "zylng/meshing/detail/MeIntersectPolys.h"

#include "zylng/geometry/BoostGeometryPt.h"
#include "zylng/geometry/geoms.h"
#include "zylng/meshing/detail/MePolyPts.h"

#include <boost/container_hash/hash.hpp>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/unordered_set.hpp>

#include <algorithm>
#include <list>
#include <set>

namespace zyl {
namespace {
namespace intersectpolys {

namespace bg = boost::geometry;
using Polygon = bg::model::polygon<Pt3d>;
using Ring = Polygon::ring_type;
using MultiPolygon = bg::model::multi_polygon<Polygon>;
using Loop = std::vector<size_t>;
using Envelope = MeIntersectPolys::Envelope;

bool OverlapStrictly(const Envelope &a_a, const Envelope &a_b) {
    return a_a.first.x < a_b.second.x && a_b.first.x < a_a.second.x && a_a.first.y < a_b.second.y &&
           a_b.first.y < a_a.second.y;
}

bool Contains(const Envelope &a_outer, const Envelope &a_inner) {
    return a_outer.first.x <= a_inner.first.x && a_outer.first.y <= a_inner.first.y &&
           a_inner.second.x <= a_outer.second.x && a_inner.second.y <= a_outer.second.y;
}

double Area(const Envelope &a_envelope) {
    return (a_envelope.second.x - a_envelope.first.x) * (a_envelope.second.y - a_envelope.first.y);
}

// Grows the envelope over the point; z stays 0.
void Widen(Envelope &a_envelope, const Pt3d &a_pt) {
    a_envelope.first = {std::min(a_envelope.first.x, a_pt.x), std::min(a_envelope.first.y, a_pt.y)};
    a_envelope.second = {std::max(a_envelope.second.x, a_pt.x),
                         std::max(a_envelope.second.y, a_pt.y)};
}

Envelope RingEnvelope(const Ring &a_ring) {
    Envelope envelope{{a_ring.front().x, a_ring.front().y}, {a_ring.front().x, a_ring.front().y}};
    for (const Pt3d &p : a_ring)
        Widen(envelope, p);
    return envelope;
}

// boost.geometry fails the whole overlay on a ring of fewer than three
// distinct points, so such loops take no part.
bool HasThreeDistinctPts(const Loop &a_loop) {
    std::set<size_t> distinct;
    for (size_t idx : a_loop)
        if (distinct.insert(idx).second && distinct.size() == 3)
            return true;
    return false;
}

// The ring without its closing point.
std::vector<Pt3d> OpenRing(const Ring &a_ring) {
    return {a_ring.begin(), a_ring.end() - (a_ring.empty() ? 0 : 1)};
}

Ring ClosedRing(const std::vector<Pt3d> &a_pts) {
    Ring ring(a_pts.begin(), a_pts.end());
    if (!a_pts.empty())
        ring.push_back(a_pts.front());
    return ring;
}

// A union's outline passes a place where one of its holes touches it at a
// vertex twice, going round the hole in between, instead of leaving the hole
// as a ring of its own. A passage that runs straight on there turns nowhere
// and is left out.
void SpliceTouchingHoles(Polygon &a_polygon, double a_tol) {
    for (bool spliced = true; spliced;) {
        spliced = false;
        std::vector<Pt3d> outer = OpenRing(a_polygon.outer());
        for (auto hole = a_polygon.inners().begin(); hole != a_polygon.inners().end() && !spliced;
             ++hole) {
            const std::vector<Pt3d> inner = OpenRing(*hole);
            for (size_t o = 0; o < outer.size() && !spliced; ++o) {
                for (size_t h = 0; h < inner.size() && !spliced; ++h) {
                    if (!gmEqualPointsXY(outer[o], inner[h], a_tol))
                        continue;
                    std::vector<Pt3d> joined(outer.begin(), outer.begin() + long(o) + 1);
                    for (size_t k = 1; k <= inner.size(); ++k)
                        joined.push_back(inner[(h + k) % inner.size()]);
                    const size_t returnAt = joined.size() - 1;
                    joined.insert(joined.end(), outer.begin() + long(o) + 1, outer.end());
                    const size_t n = joined.size();
                    for (size_t at : {returnAt, o}) {
                        const Pt3d &prev = joined[(at + n - 1) % n], &next = joined[(at + 1) % n];
                        if (gmPointOnSegmentWithTol(prev, next, joined[at].x, joined[at].y,
                                                    a_tol)) {
                            joined.erase(joined.begin() + long(at));
                            break;
                        }
                    }
                    a_polygon.outer() = ClosedRing(joined);
                    a_polygon.inners().erase(hole);
                    spliced = true;
                }
            }
        }
    }
}

// The union runs straight past operand vertices that lie on its edges; they
// are put back, so the loops keep every vertex they had on the outline.
void RestoreOperandVertices(Ring &a_ring, const std::vector<const Ring *> &a_operands,
                            double a_tol) {
    const std::vector<Pt3d> ring = OpenRing(a_ring);
    if (ring.size() < 3)
        return;
    // The operand vertices that are no ring vertex: few, those the union
    // swallowed or ran past.
    std::vector<std::pair<double, double>> onRing;
    for (const Pt3d &p : ring)
        onRing.emplace_back(p.x, p.y);
    std::sort(onRing.begin(), onRing.end());
    std::vector<Pt3d> candidates;
    for (const Ring *operand : a_operands)
        for (const Pt3d &v : OpenRing(*operand))
            if (!std::binary_search(onRing.begin(), onRing.end(), std::pair(v.x, v.y)))
                candidates.push_back(v);
    std::vector<std::vector<std::pair<double, Pt3d>>> inserts(ring.size());
    bool any = false;
    for (size_t i = 0; i < ring.size() && !candidates.empty(); ++i) {
        const Pt3d &p = ring[i], &q = ring[(i + 1) % ring.size()];
        for (auto v = candidates.begin(); v != candidates.end();) {
            if (gmEqualPointsXY(*v, p, a_tol) || gmEqualPointsXY(*v, q, a_tol) ||
                !gmPointOnSegmentWithTol(p, q, v->x, v->y, a_tol)) {
                ++v;
                continue;
            }
            inserts[i].emplace_back(gmXyDistance(p, *v), *v);
            any = true;
            v = candidates.erase(v);
        }
    }
    if (!any)
        return;
    std::vector<Pt3d> restored;
    for (size_t i = 0; i < ring.size(); ++i) {
        restored.push_back(ring[i]);
        std::sort(inserts[i].begin(), inserts[i].end(),
                  [](const auto &a_a, const auto &a_b) { return a_a.first < a_b.first; });
        for (const auto &[distance, v] : inserts[i])
            restored.push_back(v);
    }
    a_ring = ClosedRing(restored);
}

} // namespace intersectpolys
} // namespace

namespace ip = intersectpolys;
using Loop = ip::Loop;

struct MeIntersectPolys::impl {
    MePolyPts m_polyPts;
    std::vector<Loop> m_workLoops;
    // Per polygon in a cut and a classification; empty in a merge.
    std::vector<int> m_workTypes;
    std::vector<Envelope> m_envelopes;
    std::list<size_t> m_workList;
    // Loops that go to the result unchanged.
    MeLoopSet m_passed;
    std::vector<ip::Polygon> m_polys;
    std::vector<ip::Polygon> m_resultPolys;
    std::vector<int> m_resultTypes;
    std::set<size_t> m_outside;
    boost::unordered_set<std::pair<size_t, size_t>> m_contains;

    // Inside loops run counter-clockwise: reversed, they make the clockwise
    // rings the polygon library takes.
    ip::Polygon LoopToPolygon(size_t a_i) const {
        const Loop &loop = m_workLoops[a_i];
        const std::vector<Pt3d> &pts = m_polyPts.Pts();
        ip::Polygon polygon;
        if (loop.empty())
            return polygon;
        ip::Ring &ring = polygon.outer();
        ring.push_back(pts[loop.front()]);
        if (m_workTypes.empty() || m_workTypes[a_i] == 1)
            for (size_t k = loop.size() - 1; k > 0; --k)
                ring.push_back(pts[loop[k]]);
        else
            for (size_t k = 1; k < loop.size(); ++k)
                ring.push_back(pts[loop[k]]);
        ring.push_back(pts[loop.front()]);
        return polygon;
    }

    void IndexAndBuildPolygons() {
        const std::vector<size_t> map = m_polyPts.CoincidentPtMap();
        for (Loop &loop : m_workLoops)
            for (size_t &idx : loop)
                idx = map[idx];
        for (size_t i = m_workLoops.size(); i-- > 0;) {
            if (ip::HasThreeDistinctPts(m_workLoops[i]))
                continue;
            m_workLoops.erase(m_workLoops.begin() + long(i));
            if (!m_workTypes.empty())
                m_workTypes.erase(m_workTypes.begin() + long(i));
        }
        for (size_t i = 0; i < m_workLoops.size(); ++i)
            m_polys.push_back(LoopToPolygon(i));
    }

    void AppendPoints(const std::vector<Pt3d> &a_pts) {
        std::vector<Pt3d> &pts = m_polyPts.Pts();
        pts.insert(pts.end(), a_pts.begin(), a_pts.end());
    }

    void PassIsolatedLoops(std::set<size_t> &a_done) {
        for (size_t i = 0; i < m_workLoops.size(); ++i) {
            if (a_done.count(i))
                continue;
            bool isolated = true;
            for (size_t j = 0; j < m_workLoops.size() && isolated; ++j)
                isolated = j == i || a_done.count(j) ||
                           !ip::OverlapStrictly(m_envelopes[i], m_envelopes[j]);
            if (!isolated)
                continue;
            m_passed.m_loops.push_back(m_workLoops[i]);
            m_passed.m_loopTypes.push_back(1);
            a_done.insert(i);
        }
    }

    bool InsidePassedType2Loop(const Loop &a_loop) const {
        for (size_t k = 0; k < m_passed.m_loops.size(); ++k)
            if (m_passed.m_loopTypes[k] == 2 &&
                m_polyPts.LoopInsideLoop(m_passed.m_loops[k], a_loop))
                return true;
        return false;
    }

    void DropContainedLoops(std::set<size_t> &a_done) {
        for (size_t i = 0; i < m_workLoops.size(); ++i) {
            for (size_t j = 0; j < m_workLoops.size() && !a_done.count(i); ++j) {
                if (j == i || a_done.count(j) || !ip::Contains(m_envelopes[i], m_envelopes[j]) ||
                    !m_polyPts.LoopInsideLoop(m_workLoops[i], m_workLoops[j]))
                    continue;
                m_contains.emplace(i, j);
                if (!InsidePassedType2Loop(m_workLoops[j]))
                    a_done.insert(j);
            }
        }
    }

    // Largest envelope first; of equal ones the higher index.
    void FillWorkList(std::vector<size_t> a_indices) {
        std::stable_sort(a_indices.begin(), a_indices.end(), [this](size_t a_a, size_t a_b) {
            const double areaA = ip::Area(m_envelopes[a_a]), areaB = ip::Area(m_envelopes[a_b]);
            return areaA != areaB ? areaA > areaB : a_a > a_b;
        });
        m_workList.assign(a_indices.begin(), a_indices.end());
    }

    size_t AddPolygon(const ip::Ring &a_outer) {
        ip::Polygon polygon;
        polygon.outer() = a_outer;
        m_polys.push_back(std::move(polygon));
        m_envelopes.push_back(ip::RingEnvelope(a_outer));
        return m_polys.size() - 1;
    }

    void AddResult(const ip::Polygon &a_polygon, int a_kind) {
        m_resultPolys.push_back(a_polygon);
        m_resultTypes.push_back(a_kind);
    }

    bool TryUnite(size_t a_a, size_t a_b) {
        if (m_contains.count({a_a, a_b}) || m_contains.count({a_b, a_a}))
            return false;
        ip::MultiPolygon united;
        ip::bg::union_(m_polys[a_a], m_polys[a_b], united);
        if (united.size() != 1)
            return false;
        ip::Polygon &polygon = united.front();
        const double tol = m_polyPts.XyTol();
        ip::SpliceTouchingHoles(polygon, tol);
        const std::vector<const ip::Ring *> operands{&m_polys[a_a].outer(), &m_polys[a_b].outer()};
        ip::RestoreOperandVertices(polygon.outer(), operands, tol);
        for (ip::Ring &inner : polygon.inners())
            ip::RestoreOperandVertices(inner, operands, tol);
        m_workList.push_back(AddPolygon(united.front().outer()));
        for (const ip::Ring &inner : united.front().inners()) {
            ip::Polygon enclosed;
            enclosed.outer().assign(inner.rbegin(), inner.rend());
            AddResult(enclosed, 0);
        }
        return true;
    }

    // Also when the difference gives c back unchanged: an inside loop that
    // only touches an outside loop is consumed all the same.
    bool TrySubtract(size_t a_c, size_t a_a) {
        if (!ip::bg::intersects(m_polys[a_c], m_polys[a_a]))
            return false;
        ip::MultiPolygon pieces;
        ip::bg::difference(m_polys[a_c], m_polys[a_a], pieces);
        m_outside.erase(a_c);
        for (const ip::Polygon &piece : pieces) {
            m_outside.insert(AddPolygon(piece.outer()));
            m_workTypes.push_back(0);
        }
        return true;
    }

    std::vector<size_t> SubtractCandidates(size_t a_a) const {
        std::vector<size_t> candidates;
        for (size_t c : m_outside) {
            if (!ip::OverlapStrictly(m_envelopes[c], m_envelopes[a_a]))
                continue;
            const ip::Ring &ring = m_polys[c].outer();
            if (!m_polyPts.LoopInsidePolygon({ring.begin(), ring.end()}, m_workLoops[a_a]))
                candidates.push_back(c);
        }
        return candidates;
    }
};

MeIntersectPolys::MeIntersectPolys() : m_p(std::make_unique<impl>()) {}

MeIntersectPolys::~MeIntersectPolys() = default;

void MeIntersectPolys::SetupForMerge(const std::vector<MeLoopSet> &a_outputs, double a_xyTol) {
    m_p->m_polyPts.SetXyTol(a_xyTol);
    for (const MeLoopSet &output : a_outputs) {
        const size_t offset = m_p->m_polyPts.Pts().size();
        m_p->AppendPoints(output.m_pts);
        for (size_t j = 0; j < output.m_loops.size(); ++j) {
            Loop loop = output.m_loops[j];
            for (size_t &idx : loop)
                idx += offset;
            const int kind = output.m_loopTypes[j];
            if (kind == 0 || kind == 2) {
                m_p->m_passed.m_loops.push_back(std::move(loop));
                m_p->m_passed.m_loopTypes.push_back(kind);
            } else {
                m_p->m_workLoops.push_back(std::move(loop));
            }
        }
    }
    m_p->IndexAndBuildPolygons();
}

void MeIntersectPolys::SetupForCut(const MeLoopSet &a_output, double a_xyTol) {
    m_p->m_polyPts.SetXyTol(a_xyTol);
    m_p->AppendPoints(a_output.m_pts);
    for (size_t j = 0; j < a_output.m_loops.size(); ++j) {
        const int kind = a_output.m_loopTypes[j];
        if (kind == 2) {
            m_p->m_passed.m_loops.push_back(a_output.m_loops[j]);
            m_p->m_passed.m_loopTypes.push_back(kind);
        } else {
            m_p->m_workLoops.push_back(a_output.m_loops[j]);
            m_p->m_workTypes.push_back(kind);
        }
    }
    m_p->IndexAndBuildPolygons();
}

MeIntersectPolys::Envelope MeIntersectPolys::LoopEnvelope(const std::vector<size_t> &a_loop,
                                                          const std::vector<Pt3d> &a_pts) {
    if (a_loop.empty() || a_pts.empty())
        return {};
    const Pt3d &first = a_pts[a_loop.front()];
    Envelope envelope{{first.x, first.y}, {first.x, first.y}};
    for (size_t idx : a_loop)
        ip::Widen(envelope, a_pts[idx]);
    return envelope;
}

void MeIntersectPolys::BuildEnvelopes() {
    m_p->m_envelopes.clear();
    for (const Loop &loop : m_p->m_workLoops)
        m_p->m_envelopes.push_back(LoopEnvelope(loop, m_p->m_polyPts.Pts()));
}

void MeIntersectPolys::PrepareMerge() {
    std::set<size_t> done;
    m_p->PassIsolatedLoops(done);
    m_p->DropContainedLoops(done);
    // Again for the loops that the drops left alone.
    m_p->PassIsolatedLoops(done);
    std::vector<size_t> remaining;
    for (size_t i = 0; i < m_p->m_workLoops.size(); ++i)
        if (!done.count(i))
            remaining.push_back(i);
    m_p->FillWorkList(std::move(remaining));
}

void MeIntersectPolys::UniteOverlapping() {
    std::list<size_t> &workList = m_p->m_workList;
    while (!workList.empty()) {
        const size_t a = workList.front();
        bool united = false;
        for (auto b = std::next(workList.begin()); b != workList.end(); ++b) {
            if (ip::OverlapStrictly(m_p->m_envelopes[a], m_p->m_envelopes[*b]) &&
                m_p->TryUnite(a, *b)) {
                workList.erase(b);
                united = true;
                break;
            }
        }
        workList.pop_front();
        if (!united)
            m_p->AddResult(m_p->m_polys[a], 1);
    }
}

void MeIntersectPolys::SubtractInsides() {
    std::vector<size_t> insides;
    for (size_t i = 0; i < m_p->m_workLoops.size(); ++i) {
        if (m_p->m_workTypes[i] == 0)
            m_p->m_outside.insert(i);
        else if (m_p->m_workTypes[i] == 1)
            insides.push_back(i);
    }
    m_p->FillWorkList(std::move(insides));
    for (const size_t a : m_p->m_workList) {
        bool cut = false;
        for (size_t c : m_p->SubtractCandidates(a))
            cut = m_p->TrySubtract(c, a) || cut;
        if (!cut)
            m_p->AddResult(m_p->m_polys[a], 1);
    }
    m_p->m_workList.clear();
    for (size_t c : m_p->m_outside)
        m_p->AddResult(m_p->m_polys[c], 0);
}

void MeIntersectPolys::WriteResult(MeLoopSet &a_out) {
    MeLoopSet result = m_p->m_passed;
    for (size_t k = 0; k < m_p->m_resultPolys.size(); ++k) {
        const ip::Ring &ring = m_p->m_resultPolys[k].outer();
        Loop loop;
        // An inside loop is numbered walking the clockwise ring from its second
        // point, then listed backwards from its start.
        if (m_p->m_resultTypes[k] == 1) {
            for (size_t r = 1; r < ring.size(); ++r)
                loop.push_back(m_p->m_polyPts.AddUniquePt(ring[r]));
            std::reverse(loop.begin(), loop.end());
        } else {
            for (size_t r = 0; r + 1 < ring.size(); ++r)
                loop.push_back(m_p->m_polyPts.AddUniquePt(ring[r]));
        }
        result.m_loops.push_back(std::move(loop));
        result.m_loopTypes.push_back(m_p->m_resultTypes[k]);
    }
    result.m_pts = m_p->m_polyPts.Pts();
    a_out = std::move(result);
}

void MeIntersectPolys::IntersectAndUnite(const MeLoopSet &a_in,
                                         std::vector<std::vector<size_t>> &a_groups) {
    a_groups.clear();
    m_p->m_polyPts.Pts() = a_in.m_pts;
    m_p->m_workLoops = a_in.m_loops;
    m_p->m_workTypes = a_in.m_loopTypes;
    std::vector<size_t> outside;
    for (int kind : {2, 0})
        for (size_t i = 0; i < m_p->m_workLoops.size(); ++i)
            if (m_p->m_workTypes[i] == kind)
                outside.push_back(i);
    std::set<size_t> assigned(outside.begin(), outside.end());
    const std::vector<Pt3d> &pts = m_p->m_polyPts.Pts();
    for (size_t o : outside) {
        const ip::Ring ring = m_p->LoopToPolygon(o).outer();
        std::vector<size_t> &group = a_groups.emplace_back(1, o);
        if (ring.size() < 4)
            continue;
        for (size_t i = 0; i < m_p->m_workLoops.size(); ++i) {
            if (assigned.count(i) || m_p->m_workLoops[i].empty() ||
                !ip::bg::within(pts[m_p->m_workLoops[i].front()], ring))
                continue;
            group.push_back(i);
            assigned.insert(i);
        }
    }
}

} // namespace zyl
