#pragma once
// Which polygons of a fixed set a straight segment passes through, in which
// order and over which stretch: polyids[k] holds the segment from
// tvalues[k] to tvalues[k+1] (t 0 at the start, 1 at the end), -1 where no
// polygon does, and the last id is -1.
#include "zylng/geometry/GmMultiPolyIntersectionSorter.h"
#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

namespace zyl {

class GmMultiPolyIntersector {
  public:
    // Polygons are loops of indexes into a_points, the first not repeated.
    // Output ids are the 1-based positions plus a_startingId - 1.
    static std::shared_ptr<GmMultiPolyIntersector>
    New(const std::vector<Pt3d> &a_points, const std::vector<std::vector<int>> &a_polys,
        std::shared_ptr<GmMultiPolyIntersectionSorter> a_sorter, int a_startingId);

    virtual ~GmMultiPolyIntersector() = default;
    virtual void TraverseLineSegment(double a_x1, double a_y1, double a_x2, double a_y2,
                                     std::vector<int> &a_polyids, std::vector<Pt3d> &a_pts) = 0;
    virtual void TraverseLineSegment(double a_x1, double a_y1, double a_x2, double a_y2,
                                     std::vector<int> &a_polyids) = 0;
    virtual void TraverseLineSegment(double a_x1, double a_y1, double a_x2, double a_y2,
                                     std::vector<int> &a_polyids,
                                     std::vector<double> &a_tvalues) = 0;
};

} // namespace zyl
