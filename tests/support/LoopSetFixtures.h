#pragma once
// Loop records for the tests of the loop cleaning: built from plain lists,
// and compared with the points, loops and types a case expects.
#include "zylng/meshing/MeLoopSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace yvd_test {

using Loops = std::vector<std::vector<size_t>>;

inline zyl::MeLoopSet LoopSet(std::vector<Pt3d> a_pts, Loops a_loops, std::vector<int> a_types) {
    zyl::MeLoopSet set;
    set.m_pts = std::move(a_pts);
    set.m_loops = std::move(a_loops);
    set.m_loopTypes = std::move(a_types);
    return set;
}

// Whether b is a rotated by some start.
inline bool SameCycle(const std::vector<size_t> &a_a, const std::vector<size_t> &a_b) {
    if (a_a.size() != a_b.size())
        return false;
    if (a_a.empty())
        return true;
    for (size_t start = 0; start < a_b.size(); ++start)
        if (std::equal(a_a.begin(), a_a.end() - long(start), a_b.begin() + long(start)) &&
            std::equal(a_a.end() - long(start), a_a.end(), a_b.begin()))
            return true;
    return false;
}

// The given points followed by the created ones; every loop exactly as
// expected, or, for a_cyclic, as a cyclic sequence.
inline void ExpectLoopSet(const zyl::MeLoopSet &a_set, std::vector<Pt3d> a_pts,
                          const std::vector<Pt3d> &a_created, const Loops &a_loops,
                          const std::vector<int> &a_types, bool a_cyclic = false) {
    a_pts.insert(a_pts.end(), a_created.begin(), a_created.end());
    EXPECT_EQ(a_set.m_pts, a_pts);
    EXPECT_EQ(a_set.m_loopTypes, a_types);
    if (!a_cyclic) {
        EXPECT_EQ(a_set.m_loops, a_loops);
        return;
    }
    ASSERT_EQ(a_set.m_loops.size(), a_loops.size());
    for (size_t k = 0; k < a_loops.size(); ++k)
        EXPECT_TRUE(SameCycle(a_set.m_loops[k], a_loops[k])) << "loop " << k;
}

} // namespace yvd_test
