#include "zylng/meshing/detail/MeRelaxer.h"

#include "support/KernelLogLines.h"
#include "zylng/triangulate/TrTinGeom.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"
#include "zylng/triangulate/triangulate.h"

#include <gtest/gtest.h>

#include <numeric>

using zyl::MeRelaxer;
using zyl::TrTinGeom;

namespace {

// A Delaunay TIN of the points.
std::shared_ptr<TrTinGeom> RelaxTin(std::vector<Pt3d> a_pts) {
    const std::shared_ptr<TrTinGeom> tin = TrTinGeom::New();
    tin->SetPoints(std::make_shared<std::vector<Pt3d>>(std::move(a_pts)));
    zyl::TrTriangulatorPoints triangulator(tin->Points(), tin->Triangles(),
                                           &tin->TrianglesOfPoints());
    EXPECT_TRUE(zyl::trTriangulateIt(triangulator));
    return tin;
}

// A 5 by 5 grid 10 apart, row by row from y = 0, its inner points nudged.
std::vector<Pt3d> RelaxGrid(double a_nudge) {
    std::vector<Pt3d> pts;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            const bool inner = row > 0 && row < 4 && col > 0 && col < 4;
            pts.emplace_back(10.0 * col + (inner ? a_nudge * row : 0.0), 10.0 * row, 0.0);
        }
    }
    return pts;
}

const std::vector<int> kRelaxGridRim = {0, 1, 2, 3, 4, 9, 14, 19, 24, 23, 22, 21, 20, 15, 10, 5};

struct RecordingObserver : zyl::Observer {
    std::vector<double> fractions;
    void ReportProgress(double a_fraction) override { fractions.push_back(a_fraction); }
};

} // namespace

TEST(MeRelaxer, GridInteriorMovesToTheAreaWeightedCentroids) {
    const std::shared_ptr<TrTinGeom> tin = RelaxTin(RelaxGrid(0.0));
    const std::vector<Pt3d> before = tin->Points();
    const auto observer = std::make_shared<RecordingObserver>();
    const std::shared_ptr<MeRelaxer> relaxer = MeRelaxer::New();
    relaxer->SetObserver(observer);
    relaxer->Relax(kRelaxGridRim, tin);
    for (int idx : kRelaxGridRim)
        EXPECT_EQ(tin->Points()[idx], before[idx]) << idx;
    const std::vector<Pt3d> moved = {
        {11.095340626589, 8.8783699489561}, {20.021946561235, 10.198352688628},
        {29.943135400129, 9.9222857580709}, {9.3320588918781, 19.085690838232},
        {20.677562368755, 20.864280263397}, {31.148854873347, 18.861555902424},
        {9.9438849472478, 29.753838310984}, {18.833441072562, 31.18892136462},
        {29.137598779841, 29.132561821603}};
    const std::vector<int> inner = {6, 7, 8, 11, 12, 13, 16, 17, 18};
    for (size_t k = 0; k < inner.size(); ++k) {
        SCOPED_TRACE(inner[k]);
        EXPECT_NEAR(tin->Points()[inner[k]].x, moved[k].x, 1e-5);
        EXPECT_NEAR(tin->Points()[inner[k]].y, moved[k].y, 1e-5);
    }
    ASSERT_EQ(observer->fractions.size(), 75u);
    EXPECT_NEAR(observer->fractions[24], 1.0 / 3 * 24 / 25, 1e-12);
    EXPECT_NEAR(observer->fractions.back(), 24.0 / 25, 1e-12);
}

TEST(MeRelaxer, FixedLonelyAndUnknownPointsStay) {
    yvd_test::KernelLogLines log;
    std::vector<Pt3d> pts = RelaxGrid(2.0);
    const std::shared_ptr<TrTinGeom> tin = RelaxTin(pts);
    // A point of no triangle: added after the triangulation.
    tin->Points().emplace_back(20.0, 20.0, 0.0);
    tin->TrianglesOfPoints().emplace_back();
    std::vector<int> all(25);
    std::iota(all.begin(), all.end(), 0);
    all.push_back(-1);
    all.push_back(99);
    MeRelaxer::New()->Relax(all, tin);
    pts.emplace_back(20.0, 20.0, 0.0);
    EXPECT_EQ(tin->Points(), pts);
    EXPECT_EQ(log.Messages().size(), 2u);

    MeRelaxer::New()->Relax({}, nullptr);
    EXPECT_EQ(log.Messages().back(), "ZY_ENSURE_TRUE_VOID(a_tin) failed");
}

TEST(MeRelaxer, MovesThatWouldTurnATriangleOverAreUndone) {
    // Point 5 sees a ring with a reflex notch at point 2; the centroid of its
    // triangles lies beyond the notch, where triangle 1 2 5 would turn over.
    const std::vector<Pt3d> pts = {{0, 0}, {20, 0}, {2, 1.2}, {20, 2.4}, {0, 2.4}, {1, 1.2}};
    const std::shared_ptr<TrTinGeom> tin = TrTinGeom::New();
    tin->SetPoints(std::make_shared<std::vector<Pt3d>>(pts));
    tin->Triangles() = {0, 1, 5, 1, 2, 5, 2, 3, 5, 3, 4, 5, 4, 0, 5};
    tin->TrianglesOfPoints() = {{0, 4}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 1, 2, 3, 4}};
    MeRelaxer::New()->Relax({0, 1, 2, 3, 4}, tin);
    EXPECT_EQ(tin->Points(), pts);
}
