#pragma once
// Turns the raw crossings of one segment into the intersector's answer.
#include "zylng/geometry/GmMultiPolyIntersectorData.h"

#include <vector>

namespace zyl {

class GmMultiPolyIntersectionSorter {
  public:
    virtual ~GmMultiPolyIntersectionSorter() = default;
    // May reorder and remove entries of a_data->m_ixs; replaces the three lists.
    virtual void Sort(GmMultiPolyIntersectorData *a_data, std::vector<int> &a_polyids,
                      std::vector<double> &a_tvalues, std::vector<Pt3d> &a_pts, double a_tol) = 0;
};

} // namespace zyl
