#include "source/display/dpScreenGeometry.h"
#include "source/display/seDragSelectionBox.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ScreenGeometry, DragsOfAtMostTwoPixelsAreClicks) {
    struct Case {
        int rect[4];
        bool click;
    };
    const Case cases[] = {{{10, 10, 12, 12}, true},
                          {{10, 10, 13, 10}, false},
                          {{12, 12, 10, 10}, true},
                          {{10, 10, 10, 7}, false}};
    for (const Case &c : cases)
        EXPECT_EQ(dpIsClickRect(c.rect), c.click) << c.rect[2] << "," << c.rect[3];
}

TEST(ScreenGeometry, DragBoxRectPacksTheDraggedCorners) {
    const seSelectionBoxDrag saved = seDragSelectionBoxHook();
    seDragSelectionBoxHook() = [](const Pt2i &, Pt2i &first, Pt2i &second) {
        first = Pt2i(40, 30);
        second = Pt2i(10, 20);
    };
    int rect[4] = {};
    dpDragBoxRect(Pt2i(40, 30), rect);
    seDragSelectionBoxHook() = saved;
    EXPECT_EQ(rect[0], 10);
    EXPECT_EQ(rect[1], 20);
    EXPECT_EQ(rect[2], 40);
    EXPECT_EQ(rect[3], 30);
}

TEST(ScreenGeometry, ArrowheadNeedsALineAsLongAsItsSize) {
    std::array<Pt2i, 3> corners;
    EXPECT_FALSE(dpArrowheadCorners(Pt2i(0, 0), Pt2i(8, 0), 0, 10, corners));
    EXPECT_FALSE(dpArrowheadCorners(Pt2i(0, 0), Pt2i(8, 0), 0, 0, corners));
    ASSERT_TRUE(dpArrowheadCorners(Pt2i(0, 0), Pt2i(8, 0), 0, 8, corners));
    // Half-width round(2.4) = 2 at the base 8 pixels back from the tip.
    EXPECT_EQ(corners[0], Pt2i(8, 0));
    EXPECT_EQ(corners[1], Pt2i(0, 2));
    EXPECT_EQ(corners[2], Pt2i(0, -2));
}

TEST(ScreenGeometry, ArrowheadCentredHalfWayHasItsTipAt55Pixels) {
    std::array<Pt2i, 3> corners;
    ASSERT_TRUE(dpArrowheadCorners(Pt2i(10, 20), Pt2i(10, 120), 0.5, 10, corners));
    EXPECT_EQ(corners[0], Pt2i(10, 75));
    // Half-width round(3) = 3 at the base 10 pixels back toward the tail.
    EXPECT_EQ(corners[1], Pt2i(7, 65));
    EXPECT_EQ(corners[2], Pt2i(13, 65));
    // Outside (0, 1) the tip is the head.
    ASSERT_TRUE(dpArrowheadCorners(Pt2i(10, 20), Pt2i(10, 120), 1, 10, corners));
    EXPECT_EQ(corners[0], Pt2i(10, 120));
}

TEST(ScreenGeometry, ArcArrowIsTwentyPixelsLongAndTenWide) {
    std::array<Pt2d, 3> corners;
    EXPECT_FALSE(dpArcArrowCorners(Pt2d(5, 5), Pt2d(5, 5), corners));
    ASSERT_TRUE(dpArcArrowCorners(Pt2d(100, 50), Pt2d(40, 50), corners));
    EXPECT_EQ(corners[0], Pt2d(40, 50));
    EXPECT_DOUBLE_EQ(corners[1].x, 60);
    EXPECT_DOUBLE_EQ(std::fabs(corners[1].y - corners[2].y), 10);
    EXPECT_DOUBLE_EQ(corners[2].x, 60);
}

TEST(ScreenGeometry, TextBoxIsCentredOnThePoint) {
    // Width 31, height 12, descent 3: a = 15, b = round(7.5) = 8.
    const std::array<int, 4> box = dpTextBoxAround(Pt2i(100, 50), 31, 12, 3);
    EXPECT_EQ(box, (std::array<int, 4>{85, 42, 116, 57}));
    EXPECT_EQ(dpTextOriginAround(Pt2i(100, 50), 31, 12, 3), Pt2i(85, 54));
}
