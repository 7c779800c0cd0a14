#include "zylng/meshing/detail/MePolyPaverToMeshPts.h"

#include "zylng/meshing/detail/MePolyRedistributePts.h"

#include <gtest/gtest.h>

#include <cmath>

using zyl::MePolyPaverToMeshPts;

namespace {

// A 4 by 4 square, clockwise from (0,1), a point every unit.
const std::vector<Pt3d> kPaveSquare = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4},
                                       {3, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0},
                                       {3, 0}, {2, 0}, {1, 0}, {0, 0}};
const std::vector<Pt3d> kPaveHole = {{2.25, 2}, {2.25, 2.25}, {2, 2.25}, {2, 2}};

struct RecordingPaveObserver : zyl::Observer {
    std::vector<std::string> operations;
    std::vector<double> fractions;
    void ReportProgress(double a_fraction) override { fractions.push_back(a_fraction); }
    void BeginOperation(const std::string &a_text) override { operations.push_back(a_text); }
};

std::vector<Pt3d> Pave(const std::vector<std::vector<Pt3d>> &a_holes, double a_bias = 1.0) {
    std::vector<Pt3d> pts;
    EXPECT_TRUE(
        MePolyPaverToMeshPts::New()->PolyToMeshPts(kPaveSquare, a_holes, a_bias, 1e-9, false, pts));
    return pts;
}

void ExpectPaved(const std::vector<Pt3d> &a_pts, const std::vector<Pt3d> &a_boundary,
                 const std::vector<Pt3d> &a_rows) {
    ASSERT_EQ(a_pts.size(), a_boundary.size() + a_rows.size());
    for (size_t k = 0; k < a_pts.size(); ++k) {
        SCOPED_TRACE(k);
        const Pt3d &expected =
            k < a_boundary.size() ? a_boundary[k] : a_rows[k - a_boundary.size()];
        EXPECT_NEAR(a_pts[k].x, expected.x, 0.01);
        EXPECT_NEAR(a_pts[k].y, expected.y, 0.01);
    }
}

} // namespace

TEST(MePolyPaverToMeshPts, PavesRingByRingAfterTheBoundaryPoints) {
    ExpectPaved(Pave({}), kPaveSquare,
                {{0.5, 0.87},
                 {0.87, 1.95},
                 {1.18, 2.82},
                 {2.05, 3.13},
                 {2.89, 2.75},
                 {3.13, 1.85},
                 {2.67, 1.04},
                 {1.74, 0.87},
                 {2.06, 1.76},
                 {1.79, 2.13},
                 {2.19, 2.14}});
    std::vector<Pt3d> boundary = kPaveSquare;
    boundary.insert(boundary.end(), kPaveHole.begin(), kPaveHole.end());
    ExpectPaved(Pave({kPaveHole}), boundary,
                {{0.5, 0.87},
                 {0.87, 1.84},
                 {1.05, 2.68},
                 {1.77, 3.13},
                 {2.61, 3.03},
                 {3.13, 2.37},
                 {3.12, 1.49},
                 {2.48, 0.87},
                 {1.56, 0.87},
                 {1.78, 2.13},
                 {2.1, 1.79},
                 {2.46, 1.95},
                 {2.41, 2.37},
                 {1.99, 2.46}});
}

TEST(MePolyPaverToMeshPts, EmptyBoundariesAreRefusedAndLeaveThePoints) {
    const std::vector<Pt3d> before = {{7, 7}};
    for (const auto &[outer, holes] :
         {std::pair<std::vector<Pt3d>, std::vector<std::vector<Pt3d>>>{{}, {}},
          {kPaveSquare, {kPaveHole, {}}}}) {
        std::vector<Pt3d> pts = before;
        EXPECT_FALSE(MePolyPaverToMeshPts::New()->PolyToMeshPts(outer, holes, 1, 1e-9, false, pts));
        EXPECT_EQ(pts, before);
    }
}

TEST(MePolyPaverToMeshPts, CoincidentBoundaryPointsAreGivenOnce) {
    std::vector<Pt3d> doubled = kPaveSquare;
    doubled.insert(doubled.begin() + 6, Pt3d(2, 4 + 1e-10, 0));
    std::vector<Pt3d> pts;
    ASSERT_TRUE(MePolyPaverToMeshPts::New()->PolyToMeshPts(doubled, {}, 1, 1e-9, false, pts));
    ASSERT_GT(pts.size(), kPaveSquare.size());
    EXPECT_EQ(std::vector<Pt3d>(pts.begin(), pts.begin() + 16), kPaveSquare);
    for (size_t i = 0; i < pts.size(); ++i) {
        for (size_t j = i + 1; j < pts.size(); ++j)
            EXPECT_GT(std::hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y), 1e-9) << i << " " << j;
    }
}

TEST(MePolyPaverToMeshPts, ReportsProgressUpToTheEmptyWorkList) {
    const auto observer = std::make_shared<RecordingPaveObserver>();
    const std::shared_ptr<MePolyPaverToMeshPts> paver = MePolyPaverToMeshPts::New();
    paver->SetObserver(observer);
    std::vector<Pt3d> pts;
    ASSERT_TRUE(paver->PolyToMeshPts(kPaveSquare, {}, 1, 1e-9, false, pts));
    EXPECT_EQ(observer->operations, std::vector<std::string>{"Paving Polygon"});
    ASSERT_GE(observer->fractions.size(), 2u);
    EXPECT_EQ(observer->fractions.front(), 0.0);
    EXPECT_EQ(observer->fractions.back(), 1.0);

    // A polygon of no area reports 1, not a division by zero.
    observer->fractions.clear();
    ASSERT_TRUE(paver->PolyToMeshPts({{0, 0}, {0, 1}, {0, 2}}, {}, 1, 1e-9, false, pts));
    EXPECT_EQ(observer->fractions.back(), 1.0);
}

TEST(MePolyPaverToMeshPts, AGivenSizeFunctionOverridesBiasAndFlag) {
    const std::shared_ptr<zyl::MePolyRedistributePts> coarse = zyl::MePolyRedistributePts::New();
    coarse->BuildSizeFunction({{0, 0}, {0, 4}, {4, 4}, {4, 0}}, {}, 1.0, false);
    const std::shared_ptr<MePolyPaverToMeshPts> paver = MePolyPaverToMeshPts::New();
    paver->SetRedistributor(coarse);
    std::vector<Pt3d> first, second;
    ASSERT_TRUE(paver->PolyToMeshPts(kPaveSquare, {}, 1.0, 1e-9, false, first));
    ASSERT_TRUE(paver->PolyToMeshPts(kPaveSquare, {}, 0.0, 1e-9, true, second));
    EXPECT_EQ(first, second);
    EXPECT_NE(first.size(), Pave({}).size());
}
