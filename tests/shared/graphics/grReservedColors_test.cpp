#include "shared/graphics/grReservedColors.h"

#include <gtest/gtest.h>

TEST(ReservedColors, EveryReservedColourIsItsOwnNearest) {
    for (int index = 0; index < grReservedColorCount; ++index) {
        zyl::Color4 colour{1, 1, 1, 77};
        grGetReservedColorRgb(index, colour);
        EXPECT_EQ(colour.f, 77);
        EXPECT_EQ(grNearestReservedColor(colour), index);
    }
}

TEST(ReservedColors, NearestBySumOfDifferencesWithTiesToTheLowerIndex) {
    const struct {
        zyl::Color4 colour;
        int nearest;
    } cases[] = {
        // 30 from white, 163 from pale yellow.
        {{245, 245, 245, 0}, 0},
        // 15 from red, 107 from orange.
        {{250, 5, 5, 0}, 6},
        // 39 from both grey 128 (18) and grey 102 (19): the lower index.
        {{115, 115, 115, 0}, 18},
        // 100 from black (1) and 155 from dark blue (14), which is nearer in
        // a straight line.
        {{0, 0, 100, 0}, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(grNearestReservedColor(c.colour), c.nearest)
            << int(c.colour.r) << " " << int(c.colour.g) << " " << int(c.colour.b);
}
