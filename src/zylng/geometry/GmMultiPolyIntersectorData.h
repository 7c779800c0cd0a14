#pragma once
// The raw crossings of one segment with a fixed set of polygons, as the
// multi-polygon intersector finds them and its sorter reorders them.
#include "zylng/geometry/Pt.h"

#include <set>
#include <vector>

namespace zyl {

// One raw crossing: where the segment meets polygon m_i (internal id, from 1)
// and the parameter along the segment.
struct ix {
    static constexpr double kNoT = -9999999.0;
    Pt3d m_pt;
    int m_i = 0;
    double m_t = kNoT;
};

struct GmMultiPolyIntersectorData {
    std::vector<Pt3d> m_points;
    std::vector<std::vector<int>> m_polys;
    std::set<int> m_polys1; // polygons holding the segment's start (inside or on)
    std::set<int> m_polys2; // the same for its end
    std::vector<ix> m_ixs;
};

} // namespace zyl
