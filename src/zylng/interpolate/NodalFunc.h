#pragma once
// Local functions attached to each source point, fitted by weighted least
// squares to its neighbours: a gradient plane or a quadratic.
#include "zylng/geometry/Pt.h"
#include "zylng/misc/Observer.h"

#include <memory>
#include <vector>

namespace zyl {

class PtSearch;
class InterpNatNeigh;

enum NodalFuncType : int { Constant = 0, GradientPlane = 1, Quadratic = 2 };

// One neighbour as a fit sees it.
struct InterpPtInfo {
    Pt3d m_loc;
    double m_scalar = 0.0;
    double m_weight = 0.0;
};

class NodalFunc {
  public:
    // Every nodal function is computed before New returns. a_nNearest below
    // 1 fits each point to all other points. The point search is needed only
    // during the call; a_natNeigh, when given, supplies the neighbours
    // instead. A failed fit leaves that point's function constant.
    static std::shared_ptr<NodalFunc>
    New(NodalFuncType a_type, bool a_2d, std::shared_ptr<PtSearch> a_search,
        const std::vector<Pt3d> *a_pts, const std::vector<float> *a_scalars, int a_nNearest,
        bool a_quadOct, double a_power, bool a_modified, std::shared_ptr<Observer> a_observer,
        InterpNatNeigh *a_natNeigh);
    virtual ~NodalFunc() = default;

    virtual double NodalValueAt(int a_idx, const Pt3d &a_loc) const = 0;
    // Leaves a_gradient as it is for an index without a gradient.
    virtual void GetPtGradient(int a_idx, Pt3d &a_gradient) const = 0;
};

} // namespace zyl
