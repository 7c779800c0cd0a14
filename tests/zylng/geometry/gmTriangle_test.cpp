#include "zylng/geometry/gmTriangle.h"

#include <gtest/gtest.h>

TEST(gmTriangle, BarycentricCoordinatesInPlan) {
    Pt3d orig;
    double coef[6];
    int dir = -1;
    EXPECT_EQ(gmBaryPrepare(Pt3d(10, 10, 0), Pt3d(20, 10, 0), Pt3d(10, 20, 0), Pt3d(0, 0, 1), orig,
                            coef, dir),
              0);
    EXPECT_EQ(dir, 2);
    EXPECT_EQ(orig.x, 10);
    EXPECT_EQ(orig.y, 10);
    EXPECT_EQ(orig.z, 0);
    const double expectedCoef[6] = {-0.1, -0.1, 1.0, 0.1, 0.0, 0.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(coef[i], expectedCoef[i], 1e-15) << i;
    struct Case {
        double x, y;
        Pt3d weights;
    };
    const Case cases[] = {{10, 10, {1, 0, 0}},
                          {20, 10, {0, 1, 0}},
                          {10, 20, {0, 0, 1}},
                          {15, 15, {0, 0.5, 0.5}},
                          {20, 20, {-1, 1, 1}}};
    for (const Case &c : cases) {
        Pt3d bary;
        EXPECT_EQ(gmBaryCoords(Pt3d(c.x, c.y, 0), orig, coef, dir, bary), 0);
        EXPECT_NEAR(bary.x, c.weights.x, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(bary.y, c.weights.y, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(bary.z, c.weights.z, 1e-12) << c.x << "," << c.y;
    }
}

TEST(gmTriangle, ProjectionAxisFollowsTheNormal) {
    struct Case {
        Pt3d normal;
        int dir;
    };
    const Case cases[] = {{{1, 1, 0}, 1}, {{1, 0, 1}, 2}, {{2, 1, 1}, 0}, {{0, -3, 1}, 1}};
    for (const Case &c : cases) {
        Pt3d orig;
        double coef[6];
        int dir = -1;
        gmBaryPrepare(Pt3d(0, 0, 0), Pt3d(1, 2, 3), Pt3d(3, 1, 2), c.normal, orig, coef, dir);
        EXPECT_EQ(dir, c.dir) << c.normal;
    }
    // A triangle standing upright: weights come from the (y, z) projection.
    Pt3d orig;
    double coef[6];
    int dir = -1;
    gmBaryPrepare(Pt3d(5, 0, 0), Pt3d(5, 10, 0), Pt3d(5, 0, 10), Pt3d(1, 0, 0), orig, coef, dir);
    Pt3d bary;
    gmBaryCoords(Pt3d(5, 5, 5), orig, coef, dir, bary);
    EXPECT_NEAR(bary.x, 0, 1e-12);
    EXPECT_NEAR(bary.y, 0.5, 1e-12);
    EXPECT_NEAR(bary.z, 0.5, 1e-12);
}

TEST(gmTriangle, Circumcircles) {
    double xc, yc, r2;
    EXPECT_TRUE(gmCircumcenterWithTol(Pt3d(0, 0), Pt3d(2, 0), Pt3d(0, 2), xc, yc, r2, 1e-9));
    EXPECT_DOUBLE_EQ(xc, 1);
    EXPECT_DOUBLE_EQ(yc, 1);
    EXPECT_DOUBLE_EQ(r2, 2);
    EXPECT_FALSE(gmCircumcenterWithTol(Pt3d(0, 0), Pt3d(1, 0), Pt3d(2, 0), xc, yc, r2, 1e-9));
    // Ill-conditioned, the centre still lies on the side the points bend to.
    for (const double bend : {1e-12, -1e-12}) {
        EXPECT_FALSE(
            gmCircumcenterWithTol(Pt3d(0, 0), Pt3d(1, 0), Pt3d(2, bend), xc, yc, r2, 1e-9));
        EXPECT_GT(yc * bend, 0) << bend;
    }

    const Pt3d tri[3] = {{0, 0}, {2, 0}, {0, 2}};
    EXPECT_EQ(gmPointVsCircumcircle(Pt3d(1, 1), tri), 0);
    EXPECT_EQ(gmPointVsCircumcircle(Pt3d(2, 2), tri), 2);
    EXPECT_EQ(gmPointVsCircumcircle(Pt3d(3, 3), tri), 1);
    const Pt3d flat[3] = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(gmPointVsCircumcircle(Pt3d(1, 1), flat), -1);
    EXPECT_EQ(gmPointVsCircumcircle(Pt3d(7, -3), flat), -1);
}

TEST(gmTriangle, InsideTriangleWithToleranceEitherOrientation) {
    struct Case {
        double x, y;
        bool inside;
    };
    const Case cases[] = {{1, 1, true},           {5, 5, true},      {5.004, 5.004, true},
                          {6, 6, false},          {-0.005, 3, true}, {-0.02, 3, false},
                          {-0.005, -0.005, true}, {11, 0, false}};
    const Pt3d a(0, 0), b(10, 0), c(0, 10);
    for (const Case &k : cases) {
        EXPECT_EQ(gmInsideTriangleWithTol(a, b, c, k.x, k.y, 0.01), k.inside) << k.x << "," << k.y;
        EXPECT_EQ(gmInsideTriangleWithTol(a, c, b, k.x, k.y, 0.01), k.inside) << k.x << "," << k.y;
    }
    EXPECT_FALSE(gmInsideTriangleWithTol(Pt3d(0, 0), Pt3d(5, 5), Pt3d(10, 10), 5, 5, 0.01));
}

TEST(gmTriangle, SideOfLineWithDistance) {
    const Pt3d p1(0, 0), p2(10, 0), p3(5, 5);
    struct Case {
        double x, y, tol;
        bool same;
        double dist;
    };
    const Case cases[] = {
        {5, 2, 0.01, true, -2}, {5, -2, 0.01, false, 2}, {5, -0.005, 0.01, true, 0.005}};
    for (const Case &c : cases) {
        double dist = 99;
        EXPECT_EQ(gmSameSideOfLineWithTol(p1, p2, p3, c.x, c.y, c.tol, &dist), c.same);
        EXPECT_NEAR(dist, c.dist, 1e-12) << c.x << "," << c.y;
    }
    // p3 on the line: a degenerate triangle, nothing written.
    double dist = 99;
    EXPECT_FALSE(gmSameSideOfLineWithTol(p1, p2, Pt3d(20, 0), 5, 2, 0.01, &dist));
    EXPECT_EQ(dist, 99);
}
