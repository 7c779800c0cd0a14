#pragma once
// Smooths a triangulated mesh in three passes: each free point moves to the
// area-weighted mean of the centroids (taken once, before the passes) of its
// triangles, unless that would flatten or turn over one of them. Fixed points
// and points of no triangle stay.
#include "zylng/geometry/Pt.h"
#include "zylng/misc/Observer.h"

#include <memory>
#include <vector>

namespace zyl {

class TrTinGeom;

class MeRelaxer {
  public:
    static std::shared_ptr<MeRelaxer> New();
    virtual ~MeRelaxer() = default;
    // Moves the TIN's points in place. Fixed indices outside the points are
    // logged and ignored.
    virtual void Relax(const std::vector<int> &a_fixedPts, std::shared_ptr<TrTinGeom> a_tin) = 0;
    virtual void SetObserver(std::shared_ptr<Observer> a_observer) = 0;
};

} // namespace zyl
