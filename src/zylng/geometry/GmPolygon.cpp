#include "zylng/geometry/GmPolygon.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/register/point.hpp>

BOOST_GEOMETRY_REGISTER_POINT_2D(Pt3d, double, cs::cartesian, x, y)

namespace zyl {

namespace {

namespace bg = boost::geometry;
using Polygon = bg::model::polygon<Pt3d>;
using Ring = Polygon::ring_type;
using Line = bg::model::linestring<Pt3d>;

class GmPolygonImpl : public GmPolygon {
  public:
    void Setup(const std::vector<Pt3d> &a_outPoly,
               const std::vector<std::vector<Pt3d>> &a_inPolys) override {
        m_poly.clear();
        m_poly.outer().assign(a_outPoly.begin(), a_outPoly.end());
        for (const std::vector<Pt3d> &hole : a_inPolys)
            m_poly.inners().emplace_back(hole.begin(), hole.end());
        bg::correct(m_poly);
    }

    bool CoveredBy(const Pt3d &a_point) const override { return bg::covered_by(a_point, m_poly); }

    bool Within(const Pt3d &a_point) const override { return bg::within(a_point, m_poly); }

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
};

} // namespace

std::shared_ptr<GmPolygon> GmPolygon::New() { return std::make_shared<GmPolygonImpl>(); }

} // namespace zyl
