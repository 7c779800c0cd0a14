#include "shared/feature/ArcLocation.h"

#include "zylng/geometry/geoms.h"

#include <cmath>

namespace zyl::feature {

ArcLocation::ArcLocation() : m_tolerance(gmXyTol()) {}

Pt3d ArcLocation::GetLocation() const {
    if (m_ptBefore.end())
        throw InvalidLocation();
    const Pt3d p1 = m_ptBefore->location;
    if (m_tolerance >= std::fabs(m_distPastPt))
        return p1;
    ArcPtsItr next = m_ptBefore;
    ++next;
    if (next.end())
        throw InvalidLocation();
    const Pt3d p2 = next->location;
    const double plan = gmXyDistance(p1, p2);
    // Coincident points give the point before.
    if (plan == 0.0)
        return p1;
    return p1 + (p2 - p1) * (m_distPastPt / plan);
}

} // namespace zyl::feature
