#include "Shared1/latlon/CovCoordSys.h"

#include "Shared1/latlon/PointListCoords.h"
#include "shared/feature/coveragerec.h"

#include <algorithm>

namespace zyl::latlon {

CovCoordSys::CovCoordSys(std::shared_ptr<coveragerec> a_coverage)
    : m_coverage(std::move(a_coverage)) {}

CovCoordSys::~CovCoordSys() = default;

std::string CovCoordSys::Description() { return "coverage \"" + m_coverage->name + "\""; }

void CovCoordSys::CoordsChanged() {}

auto CovCoordSys::PointWalk() {
    return [coverage = m_coverage.get()](auto a_visit) {
        for (const fpointlisttype *points : {&coverage->pointlist, &coverage->nodelist}) {
            for (fpointrec *point = points->list; point; point = point->next)
                a_visit(point->location.x, point->location.y, point->location.z);
        }
    };
}

std::size_t CovCoordSys::PointCount() const {
    return static_cast<std::size_t>(std::max(0, m_coverage->pointlist.numfpoints)) +
           static_cast<std::size_t>(std::max(0, m_coverage->nodelist.numfpoints));
}

void CovCoordSys::SaveNativeCoords() {
    if (!m_coverage->pointlist.list && !m_coverage->nodelist.list)
        return;
    SaveNativePointCoords(*this, PointWalk(), PointCount());
}

void CovCoordSys::RestoreNativeCoords() { RestoreNativePointCoords(*this, PointWalk()); }

void CovCoordSys::TransformCoords(const std::shared_ptr<transformer::Points> &a_transform) {
    TransformPointCoords(*a_transform, PointWalk(), PointCount());
}

} // namespace zyl::latlon
