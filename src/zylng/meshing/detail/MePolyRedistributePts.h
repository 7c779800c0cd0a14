#pragma once
// Respaces closed loops so that neighbouring points lie one size apart, the
// size being an inverse-distance mean of the polygon boundary's edge lengths
// (larger sizes pulling harder with a positive bias), held between the
// polygon's shortest and longest edge.
#include "zylng/geometry/Pt.h"
#include "zylng/meshing/MeLoopSet.h"

#include <cfloat>
#include <memory>
#include <vector>

namespace zyl {

class InterpBase;
class InterpIdw;

class MePolyRedistributePts {
  public:
    static std::shared_ptr<MePolyRedistributePts> New();
    // Adds the polygon's points to those of earlier calls; the bounds come
    // from this polygon alone. An empty outer boundary is refused.
    virtual void BuildSizeFunction(const std::vector<Pt3d> &a_outer,
                                   const std::vector<std::vector<Pt3d>> &a_inners, double a_bias,
                                   bool a_flag) = 0;
    // Appends each respaced loop of a_in to a_out; loops too short for their
    // sizes are dropped.
    virtual void RedistributeLoops(const MeLoopSet &a_in, MeLoopSet &a_out) = 0;
    // The plain inverse-distance size (no bias, no bounds); 1.0 before any
    // size function.
    virtual double SizeAtPoint(const Pt3d &a_point) = 0;
    virtual ~MePolyRedistributePts() = default;
};

class MePolyRedistributePtsImpl : public MePolyRedistributePts {
  public:
    void BuildSizeFunction(const std::vector<Pt3d> &a_outer,
                           const std::vector<std::vector<Pt3d>> &a_inners, double a_bias,
                           bool a_flag) override;
    void RedistributeLoops(const MeLoopSet &a_in, MeLoopSet &a_out) override;
    double SizeAtPoint(const Pt3d &a_point) override;

    // The size at each loop point; zeros, logged, before any size function.
    void InterpEdgeLengths(const std::vector<size_t> &a_loop, const std::vector<Pt3d> &a_pts,
                           std::vector<double> &a_sizes);
    // Appends at most one loop to a_out, one point per size along it.
    void RedistributeLoopPoints(const std::vector<size_t> &a_loop, const MeLoopSet &a_in,
                                int a_loopType, const std::vector<double> &a_sizes,
                                MeLoopSet &a_out) const;

  private:
    void AddPolySizes(const std::vector<Pt3d> &a_poly);

    double m_minLength = DBL_MAX;
    double m_maxLength = DBL_MIN;
    double m_bias = 1.0;
    bool m_flag = false;
    std::vector<Pt3d> m_polyPts;
    std::vector<double> m_polySizes;
    std::vector<double> m_biasedSizes;
    std::shared_ptr<InterpIdw> m_idw;
    std::shared_ptr<InterpBase> m_interp;
};

} // namespace zyl
