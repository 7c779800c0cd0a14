#include "zylng/geometry/GmPolygon.h"

#include <boost/geometry/core/exception.hpp>

#include <cmath>
#include <gtest/gtest.h>

using namespace zyl;

namespace {

bool In(double a_v, double a_lo, double a_hi) { return a_lo <= a_v && a_v <= a_hi; }

} // namespace

TEST(GmPolygon, OpenCounterClockwiseSquareCoversItsEdges) {
    auto poly = GmPolygon::New();
    poly->Setup({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}}, {});
    for (double x : {-5, 0, 5, 10, 15})
        for (double y : {-5, 0, 5, 10, 15}) {
            EXPECT_EQ(poly->CoveredBy({x, y, 0}), In(x, 0, 10) && In(y, 0, 10)) << x << "," << y;
            EXPECT_EQ(poly->Within({x, y, 0}), x == 5 && y == 5) << x << "," << y;
        }
}

TEST(GmPolygon, HolesGiveTheSameAnswersInEitherFormAndDirection) {
    auto poly = GmPolygon::New();
    const std::vector<Pt3d> outer{{0, 0}, {25, 0}, {50, 0}, {50, 15}, {50, 30}, {0, 30}};
    const std::vector<Pt3d> hole1{{10, 10}, {10, 20}, {20, 20}, {20, 15}, {20, 10}, {15, 10}};
    const std::vector<Pt3d> hole2{{35, 10}, {40, 10}, {40, 15}, {40, 20},
                                  {30, 20}, {30, 15}, {30, 10}, {35, 10}};
    poly->Setup(outer, {hole1, hole2});
    int points = 0;
    for (double x = -5; x <= 55; x += 5)
        for (double y = -5; y <= 35; y += 5) {
            ++points;
            const bool inHole = y == 15 && (x == 15 || x == 35);
            EXPECT_EQ(poly->CoveredBy({x, y}), In(x, 0, 50) && In(y, 0, 30) && !inHole)
                << x << "," << y;
            const bool within = (In(x, 5, 45) && (y == 5 || y == 25)) ||
                                ((x == 5 || x == 25 || x == 45) && In(y, 10, 20));
            EXPECT_EQ(poly->Within({x, y}), within) << x << "," << y;
        }
    EXPECT_EQ(points, 117);
    EXPECT_TRUE(poly->CoveredBy({10, 15}));
    EXPECT_TRUE(poly->CoveredBy({20, 20}));
    EXPECT_TRUE(poly->CoveredBy({35, 10}));
}

TEST(GmPolygon, DistanceToTheNearestRing) {
    auto poly = GmPolygon::New();
    const std::vector<Pt3d> square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    poly->Setup(square, {});
    EXPECT_DOUBLE_EQ(poly->MinDistanceToBoundary({0, 20}), 10);
    EXPECT_DOUBLE_EQ(poly->MinDistanceToBoundary({20, 0}), 10);
    EXPECT_DOUBLE_EQ(poly->MinDistanceToBoundary({20, 20}), std::sqrt(200.0));
    EXPECT_DOUBLE_EQ(poly->MinDistanceToBoundary({5, 1}), 1);
    poly->Setup(square, {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {{8, 8}, {9, 8}, {9, 9}, {8, 9}}});
    EXPECT_DOUBLE_EQ(poly->MinDistanceToBoundary({3, 2}), 1);
    EXPECT_DOUBLE_EQ(poly->MinDistanceToBoundary({7, 8}), 1);
}

TEST(GmPolygon, SetupReplacesEarlierHoles) {
    auto poly = GmPolygon::New();
    const std::vector<Pt3d> square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    poly->Setup(square, {{{4, 4}, {6, 4}, {6, 6}, {4, 6}}});
    EXPECT_FALSE(poly->CoveredBy({5, 5}));
    poly->Setup(square, {});
    EXPECT_TRUE(poly->Within({5, 5}));
}

TEST(GmPolygon, NeverSetUp) {
    auto poly = GmPolygon::New();
    EXPECT_FALSE(poly->CoveredBy({0, 0}));
    EXPECT_FALSE(poly->Within({0, 0}));
    EXPECT_THROW(poly->MinDistanceToBoundary({0, 0}), boost::geometry::empty_input_exception);
}
