#pragma once
// Inverse-distance weighting of scattered scalars, optionally through nodal
// functions; lists of locations are interpolated on worker threads.
#include "zylng/interpolate/InterpBase.h"
#include "zylng/interpolate/NodalFunc.h"
#include "zylng/misc/Observer.h"

#include <boost/signals2/signal.hpp>

namespace zyl {

class InterpIdw : public InterpBase {
  public:
    static std::shared_ptr<InterpIdw> New();

    using InterpBase::SetScalars;
    // Scalars must follow with one value per point.
    virtual void SetPts(std::shared_ptr<std::vector<Pt3d>> a_pts, bool a_2d) = 0;
    virtual void SetPts(const Pt3d *a_pts, uint64_t a_count, bool a_2d) = 0;
    virtual void SetObserver(std::shared_ptr<Observer> a_observer) = 0;
    virtual void SetPower(double a_power) = 0;
    // A negative count uses all points; 0 is refused.
    virtual void SetSearchOpts(int a_nNearest, bool a_quadOct) = 0;
    virtual void SetModifiedShepardWeights(bool a_modified) = 0;
    // A location whose squared distance to its nearest point is at most this
    // takes that point alone; by default (diagonal of the points / 1e9)^2.
    virtual void SetNearestHitDistSquared(double a_dist2) = 0;
    // Fitted at once over the current points, scalars, power and weights.
    virtual void SetNodalFunction(NodalFuncType a_type, int a_nNearest, bool a_quadOct,
                                  std::shared_ptr<Observer> a_observer) = 0;
    // InterpToPts then announces every location's sources and weights.
    virtual void SetSaveWeights(bool a_save) = 0;
    // The sources of a location and their normalised weights; both empty
    // without points.
    virtual void InterpWeights(const Pt3d &a_pt, std::vector<int> &a_idxs,
                               std::vector<double> &a_weights) = 0;
};

// Announced after an InterpToPts with saved weights: each location index,
// then each of its (1-based source index, weight) pairs.
boost::signals2::signal<void(int)> &InterpIdwLocationSignal();
boost::signals2::signal<void(int, double)> &InterpIdwWeightSignal();

} // namespace zyl
