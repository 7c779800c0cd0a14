#include "Shared1/geometry/extents.h"

#include "Shared1/latlon/Transformers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zyl;

namespace {

constexpr double kHuge = std::numeric_limits<double>::max();

Extents2D Box2(double a_x0, double a_y0, double a_x1, double a_y1) {
    Extents2D box;
    box.AddPoint({a_x0, a_y0});
    box.AddPoint({a_x1, a_y1});
    return box;
}

Extents3D Box3(const Pt3d &a_low, const Pt3d &a_high) {
    Extents3D box;
    box.AddPoint(a_low);
    box.AddPoint(a_high);
    return box;
}

// Sets the 3-D tolerance for one test and puts the default back.
class Tolerance3DScope {
  public:
    explicit Tolerance3DScope(double a_tol) { Extents3D::SetTolerance(a_tol); }
    ~Tolerance3DScope() { Extents3D::SetTolerance(1e-6); }
};

} // namespace

TEST(Extents3D, GrowsByPointsAndBoxes) {
    Extents3D box;
    box.AddPoint({50, 60, 80});
    EXPECT_EQ(box.GetMinX(), 50);
    EXPECT_EQ(box.GetMaxX(), 50);
    EXPECT_EQ(box.GetMinY(), 60);
    EXPECT_EQ(box.GetMaxY(), 60);
    EXPECT_EQ(box.GetMinZ(), 80);
    EXPECT_EQ(box.GetMaxZ(), 80);
    for (const Pt3d &p : {Pt3d(200, 0, -200), Pt3d(100, -100, 160), Pt3d(70, 120, 0)})
        box.AddPoint(p);
    EXPECT_EQ(box.GetMinX(), 50);
    EXPECT_EQ(box.GetMaxX(), 200);
    EXPECT_EQ(box.GetMinY(), -100);
    EXPECT_EQ(box.GetMaxY(), 120);
    EXPECT_EQ(box.GetMinZ(), -200);
    EXPECT_EQ(box.GetMaxZ(), 160);

    Extents3D grown = Box3({0, 0, 0}, {1, 1, 1});
    grown.AddExtents(Box3({-5, 0.5, 0.5}, {0.5, 7, 0.5}));
    EXPECT_EQ(grown.GetMinX(), -5);
    EXPECT_EQ(grown.GetMaxY(), 7);
    EXPECT_EQ(grown.GetMaxZ(), 1);
    grown.AddExtents(Extents3D());
    EXPECT_EQ(grown.GetMinZ(), 0) << "an empty box adds nothing";
    EXPECT_EQ(grown.GetMaxX(), 1);
}

TEST(Extents3D, OverlapWithinTheTolerance) {
    const Extents3D b = Box3({-100, 50, -25}, {-50, 100, 25});
    EXPECT_TRUE(b.Overlap(Box3({-150, 25, -15}, {-40, 75, 55})));
    EXPECT_FALSE(b.Overlap(Box3({-550, 101, -125}, {-101, 251, -26})));
    const Extents3D gap = Box3({-150, 50, -25}, {-100.02, 100, 25});
    {
        Tolerance3DScope scope(0.03);
        EXPECT_TRUE(b.Overlap(gap));
    }
    {
        Tolerance3DScope scope(0.01);
        EXPECT_FALSE(b.Overlap(gap));
    }
    EXPECT_FALSE(b.Overlap(gap));
    EXPECT_FALSE(b.Overlap(Box3({-75, 75, 26}, {-60, 80, 30}))) << "apart in z alone";
}

TEST(Extents2D, OverlapIncludesTouching) {
    const Extents2D b = Box2(-100, 50, -50, 100);
    EXPECT_FALSE(b.Overlap(Box2(-150, 25, -101, 75)));
    EXPECT_FALSE(b.Overlap(Box2(-550, 101, -101, 251)));
    EXPECT_TRUE(b.Overlap(Box2(-150, -50, -100, 75)));
    EXPECT_TRUE(b.Overlap(Box2(-75, 25, -60, 125)));
    EXPECT_FALSE(b.Overlap(Box2(-75, 100.0001, -60, 125)));
    EXPECT_FALSE(Extents2D().Overlap(b));
    EXPECT_FALSE(b.Overlap(Extents2D()));
}

TEST(Extents2D, EmptyBoxGettersTransformAndClear) {
    Extents2D box(std::make_shared<transformer::Translate>(Pt3d(100, 0, 0)));
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    box.GetExtents(&minX, &maxX, &minY, &maxY);
    EXPECT_EQ(minX, kHuge);
    EXPECT_EQ(minY, kHuge);
    EXPECT_EQ(maxX, -kHuge);
    EXPECT_EQ(maxY, -kHuge);

    box.AddPoint({1, 2, 99});
    box.AddPoint({3, -4, -99});
    box.GetExtents(&minX, nullptr, nullptr, &maxY);
    EXPECT_EQ(minX, 101);
    EXPECT_EQ(maxY, 2);
    box.GetExtents(nullptr, &maxX, &minY, nullptr);
    EXPECT_EQ(maxX, 103);
    EXPECT_EQ(minY, -4);

    const Extents2D copy = box;
    box.Clear();
    box.GetExtents(&minX, &maxX, nullptr, nullptr);
    EXPECT_EQ(minX, kHuge);
    EXPECT_EQ(maxX, -kHuge);
    box.AddPoint({0, 0});
    box.GetExtents(&minX, nullptr, nullptr, nullptr);
    EXPECT_EQ(minX, 100) << "the transform stays after Clear";
    copy.GetExtents(&minX, nullptr, nullptr, nullptr);
    EXPECT_EQ(minX, 101);

    const ExtentsCacheEntry entry;
    EXPECT_FALSE(entry.first);
}

// The same boxes under the names of the display lists and feature objects.
TEST(TransformedExtents, EmptyOnePointResetAndTheTransform) {
    TransformedExtents box(std::make_shared<transformer::Scale>(Pt3d(2, 3, 1)));
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    box.Get(&minX, &maxX, &minY, &maxY);
    EXPECT_EQ(minX, kHuge);
    EXPECT_EQ(maxX, -kHuge);
    EXPECT_EQ(minY, kHuge);
    EXPECT_EQ(maxY, -kHuge);

    box.Add(5, -1, 7);
    box.Get(&minX, &maxX, &minY, &maxY);
    EXPECT_EQ(minX, 10);
    EXPECT_EQ(maxX, 10);
    EXPECT_EQ(minY, -3);
    EXPECT_EQ(maxY, -3);

    box.Reset();
    box.Get(&minX, nullptr, nullptr, &maxY);
    EXPECT_EQ(minX, kHuge);
    EXPECT_EQ(maxY, -kHuge);
    box.Add(1, 1, 0);
    box.Get(&minX, nullptr, &minY, nullptr);
    EXPECT_EQ(minX, 2) << "the transform stays after Reset";
    EXPECT_EQ(minY, 3);
}

TEST(TransformedExtents, ExtentsOverlapCountsTouchingBoxes) {
    TransformedExtents extents(nullptr);
    extents.Add(10, 20, 0);
    extents.Add(30, 40, 0);
    struct Case {
        double lowX, lowY, highX, highY;
        bool overlap;
    };
    for (const Case c : {Case{0, 0, 10, 20, true}, Case{30, 40, 50, 60, true},
                         Case{15, 25, 20, 30, true}, Case{0, 0, 9.999, 100, false},
                         Case{30.001, 0, 50, 100, false}, Case{0, 0, 100, 19.999, false},
                         Case{0, 40.001, 100, 50, false}, Case{-100, -100, 100, 100, true}})
        EXPECT_EQ(ExtentsOverlap(c.lowX, c.lowY, c.highX, c.highY, extents), c.overlap)
            << c.lowX << "," << c.lowY << " .. " << c.highX << "," << c.highY;
    EXPECT_FALSE(ExtentsOverlap(-1e300, -1e300, 1e300, 1e300, TransformedExtents()))
        << "empty extents overlap nothing";
}

TEST(Extents3d, AddsPointsAndBoxes) {
    Extents3d box;
    box.Add(1, 2, 3);
    Extents3d other;
    other.Add(-1, 5, 3);
    other.Add(0, 4, 9);
    box.Add(other);
    EXPECT_EQ(box.GetMin(), Pt3d(-1, 2, 3));
    EXPECT_EQ(box.GetMax(), Pt3d(1, 5, 9));
}
