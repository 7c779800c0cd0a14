#include "source/Main/ZoomBox.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomBox, EachSideGrowsByATenthOfItsSpanAndAZeroSpanCountsAsTwenty) {
    const struct {
        ZoomBox box, widened;
    } cases[] = {{{0, 100, 10, 30, 1}, {-10, 110, 8, 32, 1}},
                 {{5, 5, 7, 7, 1}, {3, 7, 5, 9, 1}},
                 {{-4, 6, 2, 2, 1}, {-5, 7, 0, 4, 1}}};
    for (const auto &c : cases) {
        ZoomBox box = c.box;
        EXPECT_TRUE(WidenZoomBox(box));
        EXPECT_DOUBLE_EQ(box.xmin, c.widened.xmin);
        EXPECT_DOUBLE_EQ(box.xmax, c.widened.xmax);
        EXPECT_DOUBLE_EQ(box.ymin, c.widened.ymin);
        EXPECT_DOUBLE_EQ(box.ymax, c.widened.ymax);
    }
    ZoomBox notValid{0, 100, 0, 100, 0};
    EXPECT_FALSE(WidenZoomBox(notValid));
    EXPECT_EQ(notValid.xmax, 100);
}

} // namespace
