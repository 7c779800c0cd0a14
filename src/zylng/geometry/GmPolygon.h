#pragma once
// A plane polygon with holes, set up once and asked many point questions.
// Only x and y of the points count.

#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

namespace zyl {

class GmPolygon {
  public:
    static std::shared_ptr<GmPolygon> New();
    virtual ~GmPolygon() = default;

    // Rings may be open or closed, in either direction.
    virtual void Setup(const std::vector<Pt3d> &a_outPoly,
                       const std::vector<std::vector<Pt3d>> &a_inPolys) = 0;
    // Inside or on any boundary.
    virtual bool CoveredBy(const Pt3d &a_point) const = 0;
    // Strictly inside the outer ring and strictly outside every hole.
    virtual bool Within(const Pt3d &a_point) const = 0;
    // Distance to the nearest ring, inside and outside alike. Throws
    // boost::geometry::empty_input_exception when a ring has no points.
    virtual double MinDistanceToBoundary(const Pt3d &a_point) const = 0;
};

} // namespace zyl
