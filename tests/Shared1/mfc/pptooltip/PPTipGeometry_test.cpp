#include "Shared1/mfc/pptooltip/PPTipGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceTip, TurnsAndShiftsTheTipToStayOnTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const zyl::PPTipGeometry balloon;
    struct Case {
        const char *what;
        int direction;
        QPoint point;
        QSize body;
        int used;
        QPoint anchor;
    };
    for (const Case &c : {
             // The point 16 pixels right of the window's left edge, at its bottom.
             Case{"plain", 16, {500, 500}, {200, 100}, 16, {16, 116}},
             Case{"right edge", 16, {1900, 500}, {200, 100}, 17, {184, 116}},
             Case{"wider than the screen", 16, {960, 500}, {2000, 100}, 18, {960, 116}},
             Case{"top edge", 16, {500, 50}, {200, 100}, 0, {16, 0}},
             Case{"bottom edge", 0, {500, 1050}, {200, 100}, 16, {16, 116}},
             // A centred anchor keeps the point and shifts the body inwards.
             Case{"centred near the edge", 18, {1850, 500}, {200, 100}, 18, {130, 116}},
             Case{"centred", 18, {900, 500}, {200, 100}, 18, {100, 116}},
             Case{"left side", 32, {500, 500}, {200, 100}, 32, {0, 16}},
             Case{"left side at the right edge", 32, {1800, 500}, {200, 100}, 48, {216, 16}},
             Case{"no anchor", 5, {500, 500}, {200, 100}, 5, {0, 0}},
         }) {
        const zyl::PPTipPlacement placement =
            zyl::PlaceTip(c.direction, c.point, c.body, screen, balloon);
        EXPECT_EQ(placement.direction, c.used) << c.what;
        EXPECT_EQ(placement.anchor, c.anchor) << c.what;
        const QRect window(c.point - placement.anchor, placement.window);
        if (c.direction != 5 && c.body.width() < screen.width()) {
            EXPECT_TRUE(screen.contains(window)) << c.what;
        }
    }
    const zyl::PPTipPlacement top = zyl::PlaceTip(0, {500, 500}, {200, 100}, screen, balloon);
    EXPECT_EQ(top.bodyOffset, QPoint(0, 16));
    EXPECT_EQ(top.window, QSize(200, 116));
}

TEST(MakeTipRegion, BodyWithItsAnchorTriangle) {
    const zyl::PPTipGeometry balloon;
    const QRegion region = zyl::MakeTipRegion(16, {16, 116}, {200, 116}, balloon);
    EXPECT_TRUE(region.contains(QPoint(100, 50)));
    EXPECT_TRUE(region.contains(QPoint(18, 110))); // inside the anchor, below the body
    EXPECT_FALSE(region.contains(QPoint(100, 110)));
    EXPECT_FALSE(region.contains(QPoint(0, 0))); // a rounded corner
    const zyl::PPTipGeometry plain{0, 0, 3, 1, 0, 0, 0};
    EXPECT_TRUE(zyl::MakeTipRegion(16, {0, 50}, {200, 50}, plain).contains(QPoint(0, 0)));
}

} // namespace
