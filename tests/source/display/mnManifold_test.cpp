#include "source/display/mnManifold.h"

#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(mnManifold, ALineRunsThroughItsFootFromTheOrigin) {
    const mnManifold line = mnLineThroughPoints({5, 5, 5}, {3, 5, 5});
    EXPECT_EQ(line.manifoldClass, mnLine);
    EXPECT_EQ(line.second, Pt3d(-1, 0, 0));
    EXPECT_EQ(line.first, Pt3d(0, 5, 5));

    const mnManifold diagonal = mnLineThroughPoints({2, 0, 0}, {0, 2, 0});
    EXPECT_DOUBLE_EQ(diagonal.first.x, 1.0);
    EXPECT_DOUBLE_EQ(diagonal.first.y, 1.0);
    EXPECT_DOUBLE_EQ(diagonal.second.x, -std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(diagonal.second.y, std::sqrt(0.5));
}

TEST(mnManifold, ParallelManifoldsShareAClassAndADirectionEitherWay) {
    const double tol = gmXyTol();
    const mnManifold alongX = mnLineThroughPoints({0, 0, 0}, {1, 0, 0});
    const mnManifold backwards = mnLineThroughPoints({5, 5, 5}, {3, 5, 5});
    const mnManifold alongY = mnLineThroughPoints({0, 0, 0}, {0, 1, 0});
    const mnManifold nearlyX = mnLineThroughPoints({0, 0, 0}, {1, 0.5 * tol, 0});
    const mnManifold planeZ{mnPlane, {0, 0, 1}, {0, 0, 0}};
    const mnManifold planeZDown{mnPlane, {0, 0, -1}, {3, 0, 0}};
    const mnManifold planeX{mnPlane, {1, 0, 0}, {0, 0, 0}};
    // A plane whose normal equals a line's direction is still no line.
    const mnManifold planeAlongLine{mnPlane, alongX.second, alongX.second};
    const mnManifold point{mnPoint, {1, 2, 3}, {}};
    const mnManifold otherPoint{mnPoint, {4, 5, 6}, {}};
    // Opposite in x and y but not in z.
    const mnManifold up{mnPlane, {1, 1, 1}, {}};
    const mnManifold halfOpposite{mnPlane, {-1, -1, 1}, {}};

    struct Case {
        const mnManifold &a, &b;
        bool parallel;
    };
    const Case cases[] = {
        {alongX, backwards, true},       {alongX, alongX, true},          {alongX, nearlyX, true},
        {alongX, alongY, false},         {planeZ, planeZDown, true},      {planeZ, planeX, false},
        {alongX, planeAlongLine, false}, {planeAlongLine, alongX, false}, {point, otherPoint, true},
        {point, alongX, false},          {up, halfOpposite, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(mnParallelManifolds(c.a, c.b), c.parallel);
    }
}

TEST(mnManifold, AnUnknownClassIsReportedAndNeverParallel) {
    const mnManifold bogus{7, {1, 0, 0}, {1, 0, 0}};
    testing::internal::CaptureStdout();
    EXPECT_FALSE(mnParallelManifolds(bogus, bogus));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "bogus manifold class in mnParallelManifolds()\n");
}
