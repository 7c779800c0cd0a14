#include "zylng/geometry/gmPointInPolygon.h"
#include "zylng/geometry/gmPreparedRing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Every corner, every edge's middle, points just off them and a spread of
// random points: the prepared ring answers each as the one-off test does.
void ExpectSameAsOneOffTest(const std::vector<Pt3d> &ring, double tol) {
    const gmPreparedRing prepared(ring, tol);
    std::vector<Pt3d> probes;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Pt3d &a = ring[i], &b = ring[(i + 1) % ring.size()];
        for (double dx : {-1e-3, -tol / 2, 0.0, tol / 2, 1e-3})
            for (double dy : {-1e-3, -tol / 2, 0.0, tol / 2, 1e-3}) {
                probes.emplace_back(a.x + dx, a.y + dy, 0);
                probes.emplace_back((a.x + b.x) / 2 + dx, (a.y + b.y) / 2 + dy, 0);
            }
    }
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-20, 120);
    for (int i = 0; i < 20000; ++i)
        probes.emplace_back(coordinate(random), coordinate(random), 0);
    int inside = 0, on = 0;
    for (const Pt3d &p : probes) {
        const int expected = gmPointInPolygon2DWithTol(ring.data(), ring.size(), p.x, p.y, tol);
        ASSERT_EQ(prepared.Classify(p.x, p.y), expected) << p;
        inside += expected == 1;
        on += expected == 0;
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(on, 0);
}

TEST(gmPreparedRing, AnswersAsTheOneOffTestOnStarsStepsAndSlivers) {
    std::vector<Pt3d> star;
    for (int k = 0; k < 200; ++k) {
        const double angle = 2 * M_PI * k / 200, radius = k % 2 == 0 ? 48 : 30;
        star.emplace_back(50 + radius * std::cos(angle), 50 + radius * std::sin(angle), 0);
    }
    ExpectSameAsOneOffTest(star, 1e-9);
    // Horizontal edges and corners on shared lines, where vertices fall on
    // the point's line.
    ExpectSameAsOneOffTest(
        {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {60, 50, 0}, {60, 100, 0}, {0, 100, 0}, {0, 50, 0}},
        1e-9);
    ExpectSameAsOneOffTest({{0, 0, 0}, {100, 1e-7, 0}, {100, 2e-7, 0}}, 1e-9);
    ExpectSameAsOneOffTest({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, 0.5);
}

TEST(gmPreparedRing, AnEmptyRingHoldsNothing) {
    EXPECT_EQ(gmPreparedRing({}, 1e-9).Classify(0, 0), -1);
    const gmPreparedRing flat({{0, 5, 0}, {10, 5, 0}}, 1e-9);
    EXPECT_EQ(flat.Classify(5, 5), 0);
    EXPECT_EQ(flat.Classify(5, 6), -1);
}

} // namespace
