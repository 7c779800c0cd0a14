#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnBuildContourColors.h"

#include <gtest/gtest.h>

TEST(ContourColors, OneColourPerIntervalFromTheRamp) {
    cnContourOptions options;
    options.numinterval = 3;
    options.ramptype = 0;
    options.color = {10, 20, 30};
    cnBuildContourColors(options, false);
    EXPECT_EQ(options.colors, (std::vector<std::array<unsigned char, 3>>(3, {10, 20, 30})));

    // Fill records reach the end of the hue range with their last colour.
    options.ramptype = 2;
    options.contourmethod = 1;
    cnBuildContourColors(options, false);
    ASSERT_EQ(options.colors.size(), 3u);
    const std::array<unsigned char, 3> first = options.colors.front();
    const std::array<unsigned char, 3> last = options.colors.back();
    cnBuildContourColors(options, true);
    EXPECT_EQ(options.colors.front(), last);
    EXPECT_EQ(options.colors.back(), first);
    EXPECT_NE(first, last);
}
