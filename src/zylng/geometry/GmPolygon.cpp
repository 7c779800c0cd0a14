#include "zylng/geometry/GmPolygon.h"

#include "zylng/geometry/BoostGeometryPt.h"
#include "zylng/triangulate/triPredicates.h"

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <limits>

namespace zyl {

namespace {

namespace bg = boost::geometry;
using Polygon = bg::model::polygon<Pt3d>;
using Ring = Polygon::ring_type;
using Line = bg::model::linestring<Pt3d>;

// Where a point lies against the corrected polygon: 1 inside, 0 on a ring,
// -1 outside or in a hole. The edges of all rings are kept in horizontal
// bands so that a query looks only at the edges of its own band; the tests
// themselves are exact, with no tolerance: each side of an edge is the sign
// of the exact orientation.
class PointLocator {
  public:
    void Build(const Polygon &a_poly) {
        m_edges.clear();
        m_bandStart.assign(1, 0);
        m_bandEdges.clear();
        // A ring of fewer than four points (closed) holds no point.
        if (a_poly.outer().size() < 4)
            return;
        AddRing(a_poly.outer());
        for (const Ring &hole : a_poly.inners())
            if (hole.size() >= 4)
                AddRing(hole);
        m_minX = m_minY = std::numeric_limits<double>::max();
        m_maxX = m_maxY = -std::numeric_limits<double>::max();
        for (const Pt3d &p : a_poly.outer()) {
            m_minX = std::min(m_minX, p.x);
            m_maxX = std::max(m_maxX, p.x);
            m_minY = std::min(m_minY, p.y);
            m_maxY = std::max(m_maxY, p.y);
        }
        const int bands = std::max(1, std::min(int(m_edges.size()), 4096));
        m_bandHeight = (m_maxY - m_minY) / bands;
        if (!(m_bandHeight > 0.0) || !std::isfinite(m_bandHeight)) {
            m_bandHeight = 0.0;
            m_bandStart = {0, int(m_edges.size())};
            for (size_t e = 0; e < m_edges.size(); ++e)
                m_bandEdges.push_back(int(e));
            return;
        }
        std::vector<std::vector<int>> perBand(bands);
        for (size_t e = 0; e < m_edges.size(); ++e) {
            const Edge &edge = m_edges[e];
            const int b0 = Band(std::min(edge.y1, edge.y2), bands);
            const int b1 = Band(std::max(edge.y1, edge.y2), bands);
            for (int b = b0; b <= b1; ++b)
                perBand[b].push_back(int(e));
        }
        for (const std::vector<int> &band : perBand) {
            m_bandEdges.insert(m_bandEdges.end(), band.begin(), band.end());
            m_bandStart.push_back(int(m_bandEdges.size()));
        }
    }

    int Locate(const Pt3d &a_pt) const {
        if (m_edges.empty() || a_pt.x < m_minX || a_pt.x > m_maxX || a_pt.y < m_minY ||
            a_pt.y > m_maxY)
            return -1;
        const int bands = int(m_bandStart.size()) - 1;
        const int band = m_bandHeight > 0.0 ? Band(a_pt.y, bands) : 0;
        bool inside = false;
        for (int k = m_bandStart[band]; k < m_bandStart[band + 1]; ++k) {
            const Edge &e = m_edges[m_bandEdges[k]];
            const bool up = e.y1 <= a_pt.y && a_pt.y < e.y2;
            const bool down = e.y2 <= a_pt.y && a_pt.y < e.y1;
            const bool spans = std::min(e.y1, e.y2) <= a_pt.y && a_pt.y <= std::max(e.y1, e.y2);
            if (!spans)
                continue;
            const double start[2] = {e.x1, e.y1}, end[2] = {e.x2, e.y2};
            const double cross = triOrient(start, end, &a_pt.x, m_predicates);
            if (cross == 0.0 && std::min(e.x1, e.x2) <= a_pt.x && a_pt.x <= std::max(e.x1, e.x2))
                return 0;
            if ((up && cross > 0.0) || (down && cross < 0.0))
                inside = !inside;
        }
        return inside ? 1 : -1;
    }

  private:
    struct Edge {
        double x1, y1, x2, y2;
    };

    void AddRing(const Ring &a_ring) {
        for (size_t i = 0; i + 1 < a_ring.size(); ++i)
            m_edges.push_back({a_ring[i].x, a_ring[i].y, a_ring[i + 1].x, a_ring[i + 1].y});
    }

    int Band(double a_y, int a_bands) const {
        return std::clamp(int((a_y - m_minY) / m_bandHeight), 0, a_bands - 1);
    }

    // Only read by the predicates, so concurrent queries stay safe.
    mutable TriVars m_predicates = [] {
        TriVars vars;
        triPredicateInit(vars);
        return vars;
    }();
    std::vector<Edge> m_edges;
    std::vector<int> m_bandStart;
    std::vector<int> m_bandEdges;
    double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0, m_bandHeight = 0;
};

class GmPolygonImpl : public GmPolygon {
  public:
    void Setup(const std::vector<Pt3d> &a_outPoly,
               const std::vector<std::vector<Pt3d>> &a_inPolys) override {
        m_poly.clear();
        m_poly.outer().assign(a_outPoly.begin(), a_outPoly.end());
        for (const std::vector<Pt3d> &hole : a_inPolys)
            m_poly.inners().emplace_back(hole.begin(), hole.end());
        bg::correct(m_poly);
        m_locator.Build(m_poly);
    }

    bool CoveredBy(const Pt3d &a_point) const override { return m_locator.Locate(a_point) >= 0; }

    bool Within(const Pt3d &a_point) const override { return m_locator.Locate(a_point) > 0; }

    double MinDistanceToBoundary(const Pt3d &a_point) const override {
        double best = RingDistance(a_point, m_poly.outer());
        for (const Ring &hole : m_poly.inners())
            best = std::min(best, RingDistance(a_point, hole));
        return best;
    }

  private:
    static double RingDistance(const Pt3d &a_point, const Ring &a_ring) {
        const Line line(a_ring.begin(), a_ring.end());
        return bg::distance(a_point, line);
    }

    Polygon m_poly;
    PointLocator m_locator;
};

} // namespace

std::shared_ptr<GmPolygon> GmPolygon::New() { return std::make_shared<GmPolygonImpl>(); }

} // namespace zyl
