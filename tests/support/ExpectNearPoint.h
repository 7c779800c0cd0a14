#pragma once

#include "zylng/geometry/Pt.h"

#include <gtest/gtest.h>

namespace yvd_test {

inline void ExpectNearPoint(const Pt3d &actual, const Pt3d &expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace yvd_test
