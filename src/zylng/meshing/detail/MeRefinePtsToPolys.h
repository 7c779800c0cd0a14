#pragma once
// Turns flagged refine points inside a polygon into small triangles around
// them, appended to the polygon's holes. The polygon mesher stores the refine
// points here but never asks for the triangles, so refine points leave a mesh
// unchanged.
#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

namespace zyl {

class MeRefinePtsToPolys {
  public:
    static std::shared_ptr<MeRefinePtsToPolys> New();
    // Replaces the refine points and forgets the points accepted so far.
    virtual void SetRefinePoints(const std::vector<Pt3d> &a_refPts,
                                 const std::vector<double> &a_refSizes,
                                 const std::vector<int> &a_refFlags) = 0;
    // a_outPolys: a copy of a_inPolys, then a triangle around every accepted
    // flagged point. Accepted points accumulate over calls.
    virtual void AddRefinePolys(const std::vector<Pt3d> &a_outPoly,
                                const std::vector<std::vector<Pt3d>> &a_inPolys,
                                std::vector<std::vector<Pt3d>> &a_outPolys) = 0;
    virtual ~MeRefinePtsToPolys() = default;
};

class MeRefinePtsToPolysImpl : public MeRefinePtsToPolys {
  public:
    void SetRefinePoints(const std::vector<Pt3d> &a_refPts, const std::vector<double> &a_refSizes,
                         const std::vector<int> &a_refFlags) override;
    void AddRefinePolys(const std::vector<Pt3d> &a_outPoly,
                        const std::vector<std::vector<Pt3d>> &a_inPolys,
                        std::vector<std::vector<Pt3d>> &a_outPolys) override;

    // Accepts the points strictly inside the polygon with a size of at most
    // 500; logs those inside with a larger size.
    void FindPtsInsidePolygon(const std::vector<Pt3d> &a_outPoly,
                              const std::vector<std::vector<Pt3d>> &a_inPolys);
    // Equilateral, side a_size, centred on the point, counter-clockwise from
    // the lower left corner.
    std::vector<Pt3d> TrianglePolyAtPoint(const Pt3d &a_point, double a_size) const;
    // The centre, then the six corners counter-clockwise from +x, then the
    // first corner again.
    std::vector<Pt3d> HexagonPolyAtPoint(const Pt3d &a_point, double a_size) const;

  private:
    const double m_2Sqrt3 = 3.4641016151377544;
    const double m_sqrt3 = 1.7320508075688772;
    const double m_halfSqrt3 = 0.8660254037844386;
    std::vector<Pt3d> m_refPts;
    std::vector<double> m_refSizes;
    std::vector<int> m_refFlags;
    std::vector<size_t> m_ptsInPoly;
};

} // namespace zyl
