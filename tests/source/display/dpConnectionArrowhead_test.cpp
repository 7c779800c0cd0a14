#include "source/display/dpConnectionArrowhead.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kSin5 = 0.0871557427477;

TEST(ConnectionArrowhead, AVerticalConnectionHasAHorizontalBaseAndPointsTowardItsFirstPoint) {
    const auto arrow = dpConnectionArrowheadTriangle(false, {0, 0, 0}, {0, 100, 10});
    EXPECT_NEAR(arrow.tip.y, 34, 1e-9);
    EXPECT_NEAR(arrow.tip.z, 3.4, 1e-9);
    EXPECT_NEAR(arrow.corner1.y, 66, 1e-9);
    EXPECT_NEAR(arrow.corner2.y, 66, 1e-9);
    EXPECT_NEAR(arrow.corner1.z, 6.6, 1e-9);
    EXPECT_NEAR(std::fabs(arrow.corner1.x - arrow.corner2.x), 2 * kSin5 * 66, 1e-9);
    EXPECT_NEAR(arrow.corner1.x + arrow.corner2.x, 0, 1e-9);
}

TEST(ConnectionArrowhead, AHorizontalConnectionHasAVerticalBase) {
    const auto arrow = dpConnectionArrowheadTriangle(false, {0, 0, 0}, {100, 1e-12, 0});
    EXPECT_NEAR(arrow.tip.x, 34, 1e-9);
    EXPECT_NEAR(arrow.corner1.x, 66, 1e-9);
    EXPECT_NEAR(arrow.corner2.x, 66, 1e-9);
    EXPECT_NEAR(std::fabs(arrow.corner1.y - arrow.corner2.y), 2 * kSin5 * 66, 1e-9);
}

TEST(ConnectionArrowhead, TheBaseLiesAcrossTheConnectionInEveryDirection) {
    const Pt3d ends[] = {{30, 40, 0}, {-30, 40, 0}, {-30, -40, 0}, {30, -40, 0}};
    for (const Pt3d &b : ends) {
        const Pt3d a(1, 2, 0);
        const auto arrow = dpConnectionArrowheadTriangle(false, a, Pt3d(a.x + b.x, a.y + b.y, 0));
        const double acrossX = arrow.corner1.x - arrow.corner2.x;
        const double acrossY = arrow.corner1.y - arrow.corner2.y;
        EXPECT_NEAR(acrossX * b.x + acrossY * b.y, 0, 1e-9) << b.x << ' ' << b.y;
        EXPECT_NEAR(std::hypot(acrossX, acrossY), 2 * kSin5 * 0.66 * 50, 1e-9);
        // The base's centre lies 66 % of the way along.
        EXPECT_NEAR((arrow.corner1.x + arrow.corner2.x) / 2, a.x + 0.66 * b.x, 1e-9);
        EXPECT_NEAR((arrow.corner1.y + arrow.corner2.y) / 2, a.y + 0.66 * b.y, 1e-9);
    }
}

TEST(ConnectionArrowhead, SwapTurnsItTowardTheSecondPoint) {
    const auto arrow = dpConnectionArrowheadTriangle(true, {0, 0, 0}, {0, 100, 0});
    EXPECT_NEAR(arrow.tip.y, 66, 1e-9);
    EXPECT_NEAR(arrow.corner1.y, 34, 1e-9);
}

} // namespace
