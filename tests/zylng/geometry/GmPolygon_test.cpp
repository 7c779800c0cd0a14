#include "zylng/geometry/GmPolygon.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_2_algorithms.h>
#include <boost/geometry/core/exception.hpp>

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <random>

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

TEST(GmPolygon, PointsAHairFromAnEdgeAreClassifiedExactly) {
    auto poly = GmPolygon::New();
    poly->Setup({{-0.36369324395605174, -1.1636932439560517},
                 {-0.26369324395605176, -0.36369324395605174},
                 {-0.96369324395605171, -1.1636932439560517}},
                {});
    // 1e-17 inside the second edge.
    const Pt3d inside(-0.29710065494260601, -0.40187314222639947);
    EXPECT_TRUE(poly->CoveredBy(inside));
    EXPECT_TRUE(poly->Within(inside));
}

TEST(GmPolygon, AgreesWithExactPredicatesOnRandomPolygonsAndNearBoundaryPoints) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Ring = CGAL::Polygon_2<K>;
    std::mt19937 random(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // A star-shaped ring around the centre, its radii a fraction of a_radius;
    // with its corners at most 108 degrees apart its edges keep 0.29 of the
    // smallest radius from the centre, clear of the hole.
    const auto starRing = [&](const Pt3d &a_centre, double a_radius, double a_lo, double a_hi) {
        const int count = 5 + static_cast<int>(unit(random) * 12);
        std::vector<Pt3d> ring;
        for (int i = 0; i < count; ++i) {
            const double angle = (i + 0.5 * unit(random)) * 2 * M_PI / count;
            const double r = a_radius * (a_lo + (a_hi - a_lo) * unit(random));
            ring.emplace_back(a_centre.x + r * std::cos(angle), a_centre.y + r * std::sin(angle));
        }
        return ring;
    };
    const auto cgalRing = [](const std::vector<Pt3d> &a_ring) {
        Ring ring;
        for (const Pt3d &p : a_ring)
            ring.push_back(K::Point_2(p.x, p.y));
        return ring;
    };
    const auto side = [](const Ring &a_ring, const Pt3d &a_pt) {
        const auto s =
            CGAL::bounded_side_2(a_ring.begin(), a_ring.end(), K::Point_2(a_pt.x, a_pt.y));
        return s == CGAL::ON_BOUNDED_SIDE ? 1 : s == CGAL::ON_BOUNDARY ? 0 : -1;
    };
    for (int p = 0; p < 40; ++p) {
        const Pt3d centre(p % 2 ? 5e6 * unit(random) : unit(random), unit(random));
        const double radius = std::pow(10.0, -3 + 6 * unit(random));
        const std::vector<Pt3d> outer = starRing(centre, radius, 0.5, 1.0);
        const std::vector<Pt3d> hole = starRing(centre, radius, 0.05, 0.2);
        auto poly = GmPolygon::New();
        poly->Setup(outer, {hole});
        const Ring outerRing = cgalRing(outer), holeRing = cgalRing(hole);
        const std::vector<Pt3d> *rings[2] = {&outer, &hole};
        for (int q = 0; q < 100; ++q) {
            // Points on (or a rounding off) an edge or at a corner, and loose ones.
            const std::vector<Pt3d> &ring = *rings[q % 2];
            const size_t edge = static_cast<size_t>(unit(random) * ring.size());
            const Pt3d &a = ring[edge], &b = ring[(edge + 1) % ring.size()];
            const double t = q % 5 == 0 ? 0.0 : unit(random);
            Pt3d pt(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            if (q % 7 == 0)
                pt = Pt3d(centre.x + radius * (2 * unit(random) - 1),
                          centre.y + radius * (2 * unit(random) - 1));
            const int outerSide = side(outerRing, pt), holeSide = side(holeRing, pt);
            const int expected = outerSide <= 0 ? outerSide : -holeSide;
            EXPECT_EQ(poly->CoveredBy(pt), expected >= 0) << std::setprecision(17) << pt;
            EXPECT_EQ(poly->Within(pt), expected > 0) << std::setprecision(17) << pt;
        }
    }
}
