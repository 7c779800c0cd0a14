#include "source/terrain/pick/vwPickBox.h"

#include "shared/view/vwViewTransform.h"

#include <gtest/gtest.h>

namespace {

TEST(PickBox, CentresOnTheScreenPointWithPositiveHalfSizes) {
    vwViewTransform &view = vwCurrentView();
    view = {};
    view.scaleX = 2;
    view.scaleY = -4;
    view.offsetX = 10;
    view.offsetY = 100;
    const vwPickBox box = vwMakePickBox(30, 60, 8);
    EXPECT_DOUBLE_EQ(box.x, 10);
    EXPECT_DOUBLE_EQ(box.y, 10);
    EXPECT_DOUBLE_EQ(box.dx, 4);
    EXPECT_DOUBLE_EQ(box.dy, 2);
    view = {};
}

} // namespace
