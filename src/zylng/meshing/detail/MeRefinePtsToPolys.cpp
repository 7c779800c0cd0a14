#include "zylng/meshing/detail/MeRefinePtsToPolys.h"

#include "zylng/geometry/GmPolygon.h"
#include "zylng/misc/ZyLog.h"

#include <algorithm>
#include <sstream>

namespace zyl {
namespace {

constexpr double kMaxRefineSize = 500.0;

} // namespace

std::shared_ptr<MeRefinePtsToPolys> MeRefinePtsToPolys::New() {
    return std::make_shared<MeRefinePtsToPolysImpl>();
}

void MeRefinePtsToPolysImpl::SetRefinePoints(const std::vector<Pt3d> &a_refPts,
                                             const std::vector<double> &a_refSizes,
                                             const std::vector<int> &a_refFlags) {
    m_refPts = a_refPts;
    m_refSizes = a_refSizes;
    m_refFlags = a_refFlags;
    // Indices accepted from the earlier lists need not fit the new ones.
    m_ptsInPoly.clear();
}

void MeRefinePtsToPolysImpl::AddRefinePolys(const std::vector<Pt3d> &a_outPoly,
                                            const std::vector<std::vector<Pt3d>> &a_inPolys,
                                            std::vector<std::vector<Pt3d>> &a_outPolys) {
    FindPtsInsidePolygon(a_outPoly, a_inPolys);
    a_outPolys = a_inPolys;
    for (size_t k : m_ptsInPoly) {
        if (m_refFlags[k] != 0)
            a_outPolys.push_back(TrianglePolyAtPoint(m_refPts[k], m_refSizes[k]));
    }
}

void MeRefinePtsToPolysImpl::FindPtsInsidePolygon(const std::vector<Pt3d> &a_outPoly,
                                                  const std::vector<std::vector<Pt3d>> &a_inPolys) {
    const std::shared_ptr<GmPolygon> polygon = GmPolygon::New();
    polygon->Setup(a_outPoly, a_inPolys);
    // Sizes and flags shorter than the points leave the points beyond them out.
    const size_t count = std::min({m_refPts.size(), m_refSizes.size(), m_refFlags.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!polygon->Within(m_refPts[i]))
            continue;
        if (m_refSizes[i] <= kMaxRefineSize) {
            m_ptsInPoly.push_back(i);
            continue;
        }
        std::ostringstream message;
        message << "Refine point at location: (" << m_refPts[i].x << ", " << m_refPts[i].y
                << ") is too close to the polygon boundary with specified size: " << m_refSizes[i]
                << ". The point was not inserted by the meshing process. Specify a size smaller "
                   "than "
                << kMaxRefineSize << " for the point to be included by the meshing process.";
        ZY_LOG(ZY_SEVERITY::stackable, message.str());
    }
}

std::vector<Pt3d> MeRefinePtsToPolysImpl::TrianglePolyAtPoint(const Pt3d &a_point,
                                                              double a_size) const {
    const double x = a_point.x, y = a_point.y, z = a_point.z;
    return {{x - a_size / 2, y - a_size / m_2Sqrt3, z},
            {x + a_size / 2, y - a_size / m_2Sqrt3, z},
            {x, y + a_size / m_sqrt3, z}};
}

std::vector<Pt3d> MeRefinePtsToPolysImpl::HexagonPolyAtPoint(const Pt3d &a_point,
                                                             double a_size) const {
    const double x = a_point.x, y = a_point.y, z = a_point.z;
    const double h = a_size * m_halfSqrt3;
    return {{x, y, z},
            {x + a_size, y, z},
            {x + a_size / 2, y + h, z},
            {x - a_size / 2, y + h, z},
            {x - a_size, y, z},
            {x - a_size / 2, y - h, z},
            {x + a_size / 2, y - h, z},
            {x + a_size, y, z}};
}

} // namespace zyl
