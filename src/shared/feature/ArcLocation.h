#pragma once
// A position along an arc: a point of the arc and a plan distance past it
// towards the next point.
#include "shared/feature/ArcPtsItr.h"

#include <stdexcept>

namespace zyl::feature {

class ArcLocation {
  public:
    class InvalidLocation : public std::runtime_error {
      public:
        InvalidLocation() : std::runtime_error("The arc location is invalid") {}
    };

    // No arc; the tolerance is the XY tolerance of this moment.
    ArcLocation();

    ArcPtsItr GetPtBefore() const { return m_ptBefore; }
    void SetPtBefore(ArcPtsItr a_ptBefore) { m_ptBefore = a_ptBefore; }
    double GetDistPastPt() const { return m_distPastPt; }
    void SetDistPastPt(double a_distance) { m_distPastPt = a_distance; }
    // On the line through the point and the next one, z by the same
    // fraction; throws InvalidLocation without a point, or past the last
    // point.
    Pt3d GetLocation() const;

  private:
    ArcPtsItr m_ptBefore;
    double m_distPastPt = 0.0;
    // A distance not above it counts as zero.
    double m_tolerance;
};

} // namespace zyl::feature
