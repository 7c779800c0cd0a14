#include "zylng/triangulate/triPredicates.h"

#include <CGAL/Exact_rational.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using Rational = CGAL::Exact_rational;

zyl::TriVars Initialised() {
    zyl::TriVars vars;
    zyl::triPredicateInit(vars);
    return vars;
}

int Sign(const Rational &a_r) { return a_r > 0 ? 1 : (a_r < 0 ? -1 : 0); }
int Sign(double a_d) { return a_d > 0 ? 1 : (a_d < 0 ? -1 : 0); }

int ExactOrientSign(const double *a_a, const double *a_b, const double *a_c) {
    const Rational acx = Rational(a_a[0]) - Rational(a_c[0]);
    const Rational acy = Rational(a_a[1]) - Rational(a_c[1]);
    const Rational bcx = Rational(a_b[0]) - Rational(a_c[0]);
    const Rational bcy = Rational(a_b[1]) - Rational(a_c[1]);
    return Sign(acx * bcy - acy * bcx);
}

int ExactInCircleSign(const double *a_a, const double *a_b, const double *a_c, const double *a_d) {
    const Rational ax = Rational(a_a[0]) - Rational(a_d[0]);
    const Rational ay = Rational(a_a[1]) - Rational(a_d[1]);
    const Rational bx = Rational(a_b[0]) - Rational(a_d[0]);
    const Rational by = Rational(a_b[1]) - Rational(a_d[1]);
    const Rational cx = Rational(a_c[0]) - Rational(a_d[0]);
    const Rational cy = Rational(a_c[1]) - Rational(a_d[1]);
    const Rational det = (ax * ax + ay * ay) * (bx * cy - cx * by) +
                         (bx * bx + by * by) * (cx * ay - ax * cy) +
                         (cx * cx + cy * cy) * (ax * by - bx * ay);
    return Sign(det);
}

} // namespace

TEST(triPredicateInit, ComputesShewchuksConstants) {
    const zyl::TriVars vars = Initialised();
    const double eps = std::ldexp(1.0, -53);
    EXPECT_EQ(134217729.0, vars.splitter);
    EXPECT_EQ((3.0 + 16.0 * eps) * eps, vars.orientBoundA);
    EXPECT_EQ((3.0 + 8.0 * eps) * eps, vars.resultBound);
    EXPECT_EQ((10.0 + 96.0 * eps) * eps, vars.circleBoundA);
    EXPECT_EQ((44.0 + 576.0 * eps) * eps * eps, vars.circleBoundC);
}

TEST(triOrient, SignsOfTheWorkedExamples) {
    zyl::TriVars vars = Initialised();
    const double o[2] = {0, 0}, x[2] = {1, 0}, y[2] = {0, 1};
    EXPECT_EQ(1.0, zyl::triOrient(o, x, y, vars));
    EXPECT_LT(zyl::triOrient(y, x, o, vars), 0.0);
    const double p1[2] = {0.1, 0.1}, p2[2] = {0.2, 0.2}, p3[2] = {0.3, 0.3};
    EXPECT_EQ(0.0, zyl::triOrient(p1, p2, p3, vars));
}

TEST(triOrient, ExactWhereThePlainFormulaGivesZero) {
    zyl::TriVars vars = Initialised();
    const double a[2] = {0.5, 0.5 + std::ldexp(1.0, -53)};
    const double b[2] = {12, 12}, c[2] = {24, 24};
    const double plain = (a[0] - c[0]) * (b[1] - c[1]) - (a[1] - c[1]) * (b[0] - c[0]);
    EXPECT_EQ(0.0, plain);
    EXPECT_GT(zyl::triOrient(a, b, c, vars), 0.0);
    EXPECT_EQ(1, ExactOrientSign(a, b, c));
}

TEST(triInCircle, SignsOfTheWorkedExamples) {
    zyl::TriVars vars = Initialised();
    const double a[2] = {0, 0}, b[2] = {1, 0}, c[2] = {1, 1};
    const double on[2] = {0, 1}, in[2] = {0.5, 0.5}, out[2] = {2, 2};
    EXPECT_EQ(0.0, zyl::triInCircle(a, b, c, on, vars));
    EXPECT_GT(zyl::triInCircle(a, b, c, in, vars), 0.0);
    EXPECT_LT(zyl::triInCircle(a, b, c, out, vars), 0.0);
}

TEST(triInCircle, ExactJustBelowTheCircle) {
    zyl::TriVars vars = Initialised();
    const double a[2] = {0.1, 0.1}, b[2] = {0.4, 0.1}, c[2] = {0.4, 0.4};
    const double d[2] = {0.1, std::nextafter(0.4, 0.0)};
    const double adx = a[0] - d[0], ady = a[1] - d[1], bdx = b[0] - d[0], bdy = b[1] - d[1],
                 cdx = c[0] - d[0], cdy = c[1] - d[1];
    const double plain = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                         (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                         (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    EXPECT_LT(plain, 0.0);
    EXPECT_GT(zyl::triInCircle(a, b, c, d, vars), 0.0);
    EXPECT_EQ(1, ExactInCircleSign(a, b, c, d));
    const double onCircle[2] = {0.1, 0.4};
    EXPECT_EQ(0.0, zyl::triInCircle(a, b, c, onCircle, vars));
}

TEST(triSumExpansions, AddsExactlyAndKeepsOneComponentForZero) {
    double h[4];
    const double e[1] = {1.0}, f[1] = {std::ldexp(1.0, -60)};
    ASSERT_EQ(2, zyl::triSumExpansions(1, e, 1, f, h));
    EXPECT_EQ(std::ldexp(1.0, -60), h[0]);
    EXPECT_EQ(1.0, h[1]);
    const double g[1] = {-1.0};
    ASSERT_EQ(1, zyl::triSumExpansions(1, e, 1, g, h));
    EXPECT_EQ(0.0, h[0]);
}

TEST(triScaleExpansion, MultipliesExactly) {
    const zyl::TriVars vars = Initialised();
    double h[4];
    const double e[1] = {1.0 + std::ldexp(1.0, -52)};
    const double b = 1.0 + std::ldexp(1.0, -52);
    const int n = zyl::triScaleExpansion(1, e, b, h, vars);
    ASSERT_EQ(2, n);
    EXPECT_EQ(std::ldexp(1.0, -104), h[0]);
    EXPECT_EQ(1.0 + std::ldexp(1.0, -51), h[1]);
}

// Near-degenerate triples and quadruples: points on a line or a circle,
// nudged by a few units in the last place, against exact rationals.
TEST(triPredicates, SignsAgreeWithExactRationalsNearDegeneracy) {
    zyl::TriVars vars = Initialised();
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> ulps(-3, 3);
    auto nudge = [&](double a_v) {
        for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1)
            a_v = std::nextafter(a_v, k > 0 ? HUGE_VAL : -HUGE_VAL);
        return a_v;
    };
    int exactOrient = 0, exactCircle = 0;
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::ldexp(1.0, static_cast<int>(random() % 40) - 20);
        const double ox = unit(random) * scale * 100, oy = unit(random) * scale * 100;
        const double dx = unit(random) * scale, dy = unit(random) * scale;
        const double t1 = unit(random) * 3, t2 = unit(random) * 3;
        double a[2] = {ox, oy};
        double b[2] = {nudge(ox + t1 * dx), nudge(oy + t1 * dy)};
        double c[2] = {nudge(ox + t2 * dx), nudge(oy + t2 * dy)};
        const int expected = ExactOrientSign(a, b, c);
        exactOrient += expected == 0;
        ASSERT_EQ(expected, Sign(zyl::triOrient(a, b, c, vars))) << i;

        const double cx = unit(random) * scale * 100, cy = unit(random) * scale * 100;
        const double r = (0.5 + std::fabs(unit(random))) * scale;
        double q[4][2];
        for (auto &p : q) {
            const double angle = unit(random) * 3.14159;
            p[0] = nudge(cx + r * std::cos(angle));
            p[1] = nudge(cy + r * std::sin(angle));
        }
        const int circle = ExactInCircleSign(q[0], q[1], q[2], q[3]);
        exactCircle += circle == 0;
        ASSERT_EQ(circle, Sign(zyl::triInCircle(q[0], q[1], q[2], q[3], vars))) << i;
    }
    // Integer grid points: exact ties.
    for (int i = 0; i < 5000; ++i) {
        double p[4][2];
        for (auto &v : p) {
            v[0] = static_cast<double>(random() % 7);
            v[1] = static_cast<double>(random() % 7);
        }
        const int orient = ExactOrientSign(p[0], p[1], p[2]);
        const int circle = ExactInCircleSign(p[0], p[1], p[2], p[3]);
        exactOrient += orient == 0;
        exactCircle += circle == 0;
        ASSERT_EQ(orient, Sign(zyl::triOrient(p[0], p[1], p[2], vars)));
        ASSERT_EQ(circle, Sign(zyl::triInCircle(p[0], p[1], p[2], p[3], vars)));
    }
    EXPECT_GT(exactOrient, 0);
    EXPECT_GT(exactCircle, 0);
}
