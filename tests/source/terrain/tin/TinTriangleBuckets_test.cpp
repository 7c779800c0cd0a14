#include "source/terrain/tin/TinTriangleBuckets.h"

#include "source/terrain/tin/tnLocate.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

namespace {

// The buckets answer what the scan of the list answers, for points inside,
// on shared edges and corners (where several triangles hold the point),
// and outside, on a lattice TIN with its triangles in list order and with a
// hole cut out of it.
TEST(TinTriangleBuckets, AnswerTheFirstTriangleOfTheListAsTheScanDoes) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    yvd_test::AddTinLattice(*tin, 6, [](int i, int j) { return i * j; });
    // Cut two triangles out of the middle so that the TIN has a hole.
    int cut = 0;
    for (trianglerec *t = tin->triangles.head; t && cut < 2;) {
        trianglerec *next = t->next;
        const Pt3d c = trGetCentroid(t);
        if (c.x > 2 && c.x < 3 && c.y > 2 && c.y < 3) {
            tnRemoveTriangleAdjacency(t);
            trDeleteTriangle(tin->triangles, t);
            ++cut;
        }
        t = next;
    }
    ASSERT_EQ(cut, 2);

    const TinTriangleBuckets buckets(tin->triangles);
    int inside = 0, outside = 0;
    for (int i = -2; i <= 22; ++i)
        for (int j = -2; j <= 22; ++j) {
            const double x = i * 0.25, y = j * 0.25;
            bool notFound = false;
            const trianglerec *scanned = tnFindTriangleLinear(tin->triangles, x, y, notFound);
            EXPECT_EQ(buckets.Find(x, y), scanned) << x << ", " << y;
            (scanned ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 300);
    EXPECT_GT(outside, 100);
    tnDeleteAllTins(tnTinList());
}

TEST(TinTriangleBuckets, FindNothingWithoutTriangles) {
    trianglelist empty;
    EXPECT_EQ(TinTriangleBuckets(empty).Find(0, 0), nullptr);
}

} // namespace
