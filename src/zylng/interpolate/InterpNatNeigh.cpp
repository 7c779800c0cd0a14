#include "zylng/interpolate/InterpNatNeigh.h"

#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmTriangle.h"
#include "zylng/interpolate/NodalFunc.h"
#include "zylng/interpolate/TriSearch.h"
#include "zylng/triangulate/triPredicates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace zyl {
namespace {

// An edge as its two point indices, lower first, in one number.
uint64_t EdgeKey(int a_p1, int a_p2) {
    const auto lo = static_cast<uint32_t>(std::min(a_p1, a_p2));
    const auto hi = static_cast<uint32_t>(std::max(a_p1, a_p2));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

struct EdgeTris {
    int first = -1;
    int second = -1;
};

struct Circle {
    double x = 0.0;
    double y = 0.0;
    double r2 = 0.0;
    // The corners' exact turn: 1 counter-clockwise, -1 clockwise, 0 none.
    int turn = 0;
};

} // namespace

class InterpNatNeighImpl : public InterpNatNeigh {
  public:
    InterpNatNeighImpl(const std::vector<Pt3d> *a_pts, const std::vector<int> *a_tris,
                       const std::vector<float> *a_scalars, TriSearch *a_triSearch)
        : m_pts(a_pts), m_tris(a_tris), m_scalars(a_scalars), m_triSearch(a_triSearch) {
        triPredicateInit(m_predicates);
        const std::vector<int> &tris = *m_tris;
        m_edgeTris.reserve(tris.size());
        for (size_t o = 0; o + 2 < tris.size(); o += 3) {
            const int t0 = tris[o], t1 = tris[o + 1], t2 = tris[o + 2];
            for (uint64_t key : {EdgeKey(t0, t1), EdgeKey(t1, t2), EdgeKey(t0, t2)}) {
                EdgeTris &edge = m_edgeTris[key];
                (edge.first < 0 ? edge.first : edge.second) = static_cast<int>(o);
            }
        }
        if (m_pts->empty() || tris.empty())
            return;
        m_tol = gmDataXyTol(*m_pts);
        m_circumcircles.resize(tris.size() / 3);
        for (size_t t = 0; t < m_circumcircles.size(); ++t) {
            Circle &c = m_circumcircles[t];
            c.turn = Circumcircle((*m_pts)[tris[3 * t]], (*m_pts)[tris[3 * t + 1]],
                                  (*m_pts)[tris[3 * t + 2]], c);
        }
    }

    float InterpToPt(const Pt3d &a_pt) override {
        if (!m_triSearch)
            return 0.0f;
        const int start = m_triSearch->TriContainingPt(a_pt);
        if (start < 0)
            return 0.0f;
        // Twice the area each point's cell gives up, by point index.
        std::vector<std::pair<int, double>> &areas = m_areas;
        areas.clear();
        const auto area = [&](int a_idx) -> double & {
            for (auto &entry : areas)
                if (entry.first == a_idx)
                    return entry.second;
            areas.emplace_back(a_idx, 0.0);
            return areas.back().second;
        };
        std::vector<int> &cavity = m_cavity;
        std::vector<uint64_t> &inner = m_innerEdges;
        std::vector<NatNeighOuterEdge> &outer = m_outer;
        cavity.assign(1, start);
        inner.clear();
        outer.clear();
        for (size_t i = 0; i < cavity.size(); ++i) {
            const int b = cavity[i];
            for (int k = 0; k < 3; ++k) {
                const int g = (*m_tris)[b + k], h = (*m_tris)[b + (k + 1) % 3];
                const uint64_t key = EdgeKey(g, h);
                if (std::find(inner.begin(), inner.end(), key) != inner.end())
                    continue;
                const EdgeTris &edge = m_edgeTris.find(key)->second;
                const int a = edge.first == b ? edge.second : edge.first;
                if (a >= 0 && CircleSide(a, a_pt) > 0.0) {
                    const Circle &cb = m_circumcircles[b / 3], &ca = m_circumcircles[a / 3];
                    const double d = cb.x * ca.y - cb.y * ca.x;
                    area(g) -= d;
                    area(h) += d;
                    cavity.push_back(a);
                    inner.push_back(key);
                } else {
                    NatNeighOuterEdge e;
                    e.m_tri = b;
                    e.m_edge[0] = g;
                    e.m_edge[1] = h;
                    Circle around;
                    Circumcircle((*m_pts)[g], (*m_pts)[h], a_pt, around);
                    e.x = around.x;
                    e.y = around.y;
                    outer.push_back(e);
                }
            }
        }
        SortOuterEdges(outer);
        for (size_t i = 0; i < outer.size(); ++i) {
            const NatNeighOuterEdge &e = outer[i], &f = outer[(i + 1) % outer.size()];
            const Circle &c = m_circumcircles[e.m_tri / 3];
            const double d = c.x * e.y - c.y * e.x;
            area(e.m_edge[1]) += d;
            area(e.m_edge[0]) -= d;
            area(e.m_edge[1]) += e.x * f.y - e.y * f.x;
        }
        std::sort(areas.begin(), areas.end(),
                  [](const auto &a_l, const auto &a_r) { return a_l.first < a_r.first; });
        Normalise(areas);
        if (m_blendWeights) {
            for (auto &entry : areas)
                entry.second = 3 * entry.second * entry.second -
                               2 * entry.second * entry.second * entry.second;
            Normalise(areas);
        }
        double sum = 0.0;
        for (const auto &entry : areas) {
            const double value = m_nodalFunc ? m_nodalFunc->NodalValueAt(entry.first, a_pt)
                                             : (*m_scalars)[entry.first];
            sum += entry.second * value;
        }
        return static_cast<float>(sum);
    }

    void GetNeighbors(int a_ptIdx, std::vector<int> &a_neighbors) override {
        a_neighbors.clear();
        std::vector<int> tris;
        GetTris((*m_pts)[a_ptIdx], tris);
        for (int t : tris)
            for (int k = 0; k < 3; ++k)
                if ((*m_tris)[t + k] != a_ptIdx)
                    a_neighbors.push_back((*m_tris)[t + k]);
        std::sort(a_neighbors.begin(), a_neighbors.end());
        a_neighbors.erase(std::unique(a_neighbors.begin(), a_neighbors.end()), a_neighbors.end());
    }

    void SetNodalFunc(std::shared_ptr<NodalFunc> a_nodalFunc) override {
        m_nodalFunc = std::move(a_nodalFunc);
    }
    void SetBlendWeights(bool a_blend) override { m_blendWeights = a_blend; }

    void GetTris(const Pt3d &a_pt, std::vector<int> &a_tris) override {
        a_tris.clear();
        if (!m_triSearch)
            return;
        const int start = m_triSearch->TriContainingPt(a_pt);
        if (start < 0)
            return;
        std::vector<int> visited{start};
        a_tris.push_back(start);
        std::vector<int> neighbors;
        for (size_t i = 0; i < a_tris.size(); ++i) {
            TriNeighbors(a_tris[i], neighbors);
            for (int n : neighbors) {
                if (std::find(visited.begin(), visited.end(), n) != visited.end())
                    continue;
                visited.push_back(n);
                if (CircleSide(n, a_pt) >= 0.0)
                    a_tris.push_back(n);
            }
        }
    }

    // The triangles across the three edges, ascending.
    void TriNeighbors(int a_tri, std::vector<int> &a_neighbors) const {
        a_neighbors.clear();
        for (int k = 0; k < 3; ++k) {
            const auto found =
                m_edgeTris.find(EdgeKey((*m_tris)[a_tri + k], (*m_tris)[a_tri + (k + 1) % 3]));
            for (int t : {found->second.first, found->second.second})
                if (t >= 0 && t != a_tri)
                    a_neighbors.push_back(t);
        }
        std::sort(a_neighbors.begin(), a_neighbors.end());
        a_neighbors.erase(std::unique(a_neighbors.begin(), a_neighbors.end()), a_neighbors.end());
    }

  private:
    // The circle through three points and their exact turn. Only points
    // without any turn get the tolerance's stand-in centre: a sliver's true
    // centre lies far off, but on the side its turn puts it.
    int Circumcircle(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, Circle &a_circle) {
        const double turn = triOrient(&a_p1.x, &a_p2.x, &a_p3.x, m_predicates);
        gmCircumcenterWithTol(a_p1, a_p2, a_p3, a_circle.x, a_circle.y, a_circle.r2,
                              turn == 0.0 ? m_tol : 0.0);
        return (turn > 0.0) - (turn < 0.0);
    }

    // Positive when the point lies strictly inside the triangle's
    // circumcircle, 0 on it, negative outside, decided exactly; a triangle
    // without area holds no point.
    double CircleSide(int a_tri, const Pt3d &a_pt) {
        const int turn = m_circumcircles[a_tri / 3].turn;
        if (turn == 0)
            return -1.0;
        const std::vector<int> &tris = *m_tris;
        const std::vector<Pt3d> &pts = *m_pts;
        return turn * triInCircle(&pts[tris[a_tri]].x, &pts[tris[a_tri + 1]].x,
                                  &pts[tris[a_tri + 2]].x, &a_pt.x, m_predicates);
    }

    static void Normalise(std::vector<std::pair<int, double>> &a_weights) {
        double total = 0.0;
        for (const auto &entry : a_weights)
            total += entry.second;
        for (auto &entry : a_weights)
            entry.second /= total;
    }

    const std::vector<Pt3d> *m_pts;
    const std::vector<int> *m_tris;
    const std::vector<float> *m_scalars;
    double m_tol = 1e-9;
    std::unordered_map<uint64_t, EdgeTris> m_edgeTris;
    std::vector<Circle> m_circumcircles;
    TriVars m_predicates;
    std::shared_ptr<NodalFunc> m_nodalFunc;
    TriSearch *m_triSearch;
    bool m_blendWeights = false;
    // Working lists of one query, kept to spare allocations.
    std::vector<std::pair<int, double>> m_areas;
    std::vector<int> m_cavity;
    std::vector<uint64_t> m_innerEdges;
    std::vector<NatNeighOuterEdge> m_outer;
};

void InterpNatNeigh::SortOuterEdges(std::vector<NatNeighOuterEdge> &a_edges) {
    const std::vector<NatNeighOuterEdge> copy = a_edges;
    for (size_t i = 1; i < a_edges.size(); ++i)
        for (size_t j = 1; j < copy.size(); ++j)
            if (copy[j].m_edge[0] == a_edges[i - 1].m_edge[1])
                a_edges[i] = copy[j];
}

std::shared_ptr<InterpNatNeigh> InterpNatNeigh::New(const std::vector<Pt3d> *a_pts,
                                                    const std::vector<int> *a_tris,
                                                    const std::vector<float> *a_scalars,
                                                    TriSearch *a_triSearch) {
    return std::make_shared<InterpNatNeighImpl>(a_pts, a_tris, a_scalars, a_triSearch);
}

} // namespace zyl
