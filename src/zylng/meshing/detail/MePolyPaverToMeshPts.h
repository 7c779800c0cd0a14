#pragma once
// Paves a polygon into mesh points ring by ring from its boundaries inwards:
// each polygon of a work list is offset by one row, the rows are united,
// cleaned and respaced, the loops left form new polygons at the end of the
// list, and the polygon's own boundary points become mesh points.
#include "zylng/geometry/Pt.h"
#include "zylng/misc/Observer.h"

#include <memory>
#include <vector>

namespace zyl {

class MePolyRedistributePts;

class MePolyPaverToMeshPts {
  public:
    static std::shared_ptr<MePolyPaverToMeshPts> New();
    // Replaces a_outPts by the mesh points: the boundary points as given,
    // then each row's. False, a_outPts untouched, when the outer boundary or
    // a hole is empty.
    virtual bool PolyToMeshPts(const std::vector<Pt3d> &a_outPoly,
                               const std::vector<std::vector<Pt3d>> &a_inPolys, double a_bias,
                               double a_xyTol, bool a_flag, std::vector<Pt3d> &a_outPts) = 0;
    // A redistributor whose size function is already built; without one each
    // paving builds its own from its polygon.
    virtual void SetRedistributor(std::shared_ptr<MePolyRedistributePts> a_redistributor) = 0;
    virtual void SetObserver(std::shared_ptr<Observer> a_observer) = 0;
    virtual ~MePolyPaverToMeshPts() = default;
};

} // namespace zyl
