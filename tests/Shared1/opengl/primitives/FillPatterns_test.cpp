#include "Shared1/opengl/primitives/FillPatterns.h"

#include <gtest/gtest.h>

namespace {

TEST(FillPatterns, FollowTheirRulesAndDifferFromEachOther) {
    using zyl::opengl::FillPatternMask;
    EXPECT_EQ(FillPatternMask(1)[0], 0x18);
    EXPECT_EQ(FillPatternMask(1)[3 * 4], 0x81);
    EXPECT_EQ(FillPatternMask(2)[4 * 4], 0xFF);
    EXPECT_EQ(FillPatternMask(2)[0], 0x08);
    EXPECT_EQ(FillPatternMask(3)[1 * 4 + 2], 0x40);
    EXPECT_EQ(FillPatternMask(4)[1 * 4 + 2], 0x02);
    EXPECT_EQ(FillPatternMask(5)[127], 0x10);
    EXPECT_EQ(FillPatternMask(23), zyl::opengl::StippleMask{});
    for (int a = 1; a < 23; ++a)
        for (int b = a + 1; b <= 23; ++b)
            EXPECT_NE(FillPatternMask(a), FillPatternMask(b)) << a << " and " << b;
}

} // namespace
