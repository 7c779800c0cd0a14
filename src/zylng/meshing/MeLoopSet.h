#pragma once
// A set of closed loops over one point list, the common form in which the
// meshing steps hand loops to each other.
#include "zylng/geometry/Pt.h"

#include <cstddef>
#include <vector>

namespace zyl {

// Loop types: 0 outer loop, clockwise; 1 hole, counter-clockwise; 2 a
// clockwise loop split off the offset of a hole.
struct MeLoopSet {
    std::vector<Pt3d> m_pts;
    // Indices into m_pts; the first index is not repeated at the end.
    std::vector<std::vector<size_t>> m_loops;
    std::vector<int> m_loopTypes;
    std::vector<size_t> m_anchorPts;
};

} // namespace zyl
