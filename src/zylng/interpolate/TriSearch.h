#pragma once
// Locates points in a triangulated network and interpolates its scalars:
// linearly, by Clough-Tocher patches or by natural neighbours.
#include "zylng/interpolate/InterpBase.h"
#include "zylng/misc/Observer.h"

#include <boost/dynamic_bitset.hpp>

namespace zyl {

class TriSearch : public InterpBase {
  public:
    static std::shared_ptr<TriSearch> New();

    // Triangles are three point indices each and are named by their offset,
    // the position of their first corner (3 x the triangle number). Without
    // scalars the points' z is interpolated.
    virtual void SetPtsAndTris(std::shared_ptr<std::vector<Pt3d>> a_pts,
                               std::shared_ptr<std::vector<int>> a_tris) = 0;
    virtual void SetPtsAndTris(const Pt3d *a_pts, uint64_t a_nPts, const int *a_tris,
                               uint64_t a_nIdxs) = 0;
    // One bit per point; a triangle with an inactive corner is inactive.
    virtual void SetPtActivity(const boost::dynamic_bitset<uint64_t> &a_activity) = 0;
    // One bit per triangle.
    virtual void SetTriActivity(const boost::dynamic_bitset<uint64_t> &a_activity) = 0;
    // The offset of the active triangle holding the point, or -1.
    virtual int TriContainingPt(const Pt3d &a_pt) = 0;
    // Every triangle whose slightly widened box holds the point.
    virtual void TriBoxesContainingPt(const Pt3d &a_pt, std::vector<int> &a_tris) = 0;
    // The corners of the triangle holding the point and their barycentric
    // weights; false, both untouched, outside every active triangle.
    virtual bool InterpWeights(const Pt3d &a_pt, std::vector<int> &a_idxs,
                               std::vector<double> &a_weights) = 0;
    virtual void SetExtrapValue(double a_value) = 0;
    // Clamps every later result, extrapolated ones included.
    virtual void SetTruncation(double a_max, double a_min) = 0;
    virtual void SetCloughTocher(bool a_on, std::shared_ptr<Observer> a_observer) = 0;
    virtual void SetNatNeigh(bool a_on, int a_nodalType, bool a_nearestPts, int a_nNearest,
                             bool a_blendWeights, std::shared_ptr<Observer> a_observer) = 0;
    // -1 in all three for an offset out of range.
    virtual void PointIdxesFromTriIdx(int a_triIdx, int a_idxs[3]) const = 0;
};

} // namespace zyl
