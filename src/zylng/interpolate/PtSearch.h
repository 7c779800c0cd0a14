#pragma once
// Nearest points, points within a distance and duplicate points of a fixed,
// indexed point set; points are named by their index in the set.
#include "zylng/geometry/Pt.h"

#include <boost/dynamic_bitset.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl {

class PtSearch {
  public:
    // 2-D searches compare x and y only.
    static std::shared_ptr<PtSearch> New(bool a_2d);
    virtual ~PtSearch() = default;

    // Keeps only the pointer: the caller keeps the array alive and unchanged.
    virtual void SetPts(const Pt3d *a_pts, uint64_t a_count) = 0;
    virtual void SetVectorThatGrows(std::shared_ptr<std::vector<Pt3d>> a_pts) = 0;
    // True with a_idx the new index when added; false with a_idx the smallest
    // index of an active point within a_tol (-1 when the points were not set
    // by SetVectorThatGrows).
    virtual bool AddPtToVectorIfUnique(const Pt3d &a_pt, double a_tol, int &a_idx) = 0;
    // The a_count nearest active points (a_count per quadrant or octant with
    // a_quadOct), ascending by index.
    virtual void NearestPts(const Pt3d &a_pt, int a_count, bool a_quadOct,
                            std::vector<int> &a_result) const = 0;
    virtual void NearestPtsExcludingPt(int a_exclude, const Pt3d &a_pt, int a_count, bool a_quadOct,
                                       std::vector<int> &a_result) const = 0;
    // Active points in the square (cube in 3-D) of half side a_dist around
    // a_pt, boundary included, in the index's order. a_exclude -1: none.
    virtual void PtsWithinDist(int a_exclude, const Pt3d &a_pt, double a_dist,
                               std::vector<int> &a_result) const = 0;
    // Bit set = active; ignored unless it has one bit per indexed point.
    virtual void SetPtActivity(const boost::dynamic_bitset<uint64_t> &a_activity) = 0;
    virtual boost::dynamic_bitset<uint64_t> GetPtActivity() const = 0;
    virtual bool Is2D() const = 0;
};

} // namespace zyl
