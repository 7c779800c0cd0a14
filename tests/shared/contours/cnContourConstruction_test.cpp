#include "shared/contours/cnContourConstruction.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnFillSizeLimits.h"
#include "shared/contours/cnFreeContourLists.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/general/gnSetProgress.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemContoursToFeatures.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

// Contouring with the levels given made current, and no Escape.
class ContourConstruction : public ::testing::Test {
  protected:
    ContourConstruction() : saved(options) {
        options.intervaltype = 2;
        options.contourlabelopts.labelatt.on = false;
    }
    ~ContourConstruction() override {
        options = saved;
        gnEscapeKeyHook = nullptr;
        dmDisplayStep() = 1;
    }

    // The list of the levels, as the drivers make it.
    std::unique_ptr<ContourListRec> ListOf(const std::vector<double> &levels) {
        options.values = levels;
        std::unique_ptr<ContourListRec> list;
        EXPECT_TRUE(cnCreateContourList(list));
        cnContourTolerance = (levels.back() - levels.front()) / 1e9;
        return list;
    }

    static std::vector<ContourListRec::Segment> Segments(const ContourListRec &list,
                                                         std::size_t level) {
        const auto &loops = list.values[level].looplist;
        return loops.empty() ? std::vector<ContourListRec::Segment>{} : loops.front().segments;
    }

    static std::size_t SegmentCount(const ContourListRec &list) {
        std::size_t count = 0;
        for (std::size_t level = 0; level < list.values.size(); ++level)
            count += Segments(list, level).size();
        return count;
    }

    cnContourOptions &options = *cnGetCurrentContourOptions();
    const cnContourOptions saved;
};

// A strip of `count` triangles along x, corner values their x.
void AddTriangleStrip(tinrecord &tin, int count) {
    std::vector<Pt3d> points;
    for (int i = 0; i <= count / 2 + 1; ++i) {
        points.emplace_back(i, 0, i);
        points.emplace_back(i, 1, i);
    }
    const std::vector<vertexrec *> vertices = yvd_test::AddTinVertices(tin, points);
    std::vector<std::array<int, 3>> corners;
    for (int k = 0; k < count; ++k) {
        const int i = k / 2;
        corners.push_back(k % 2 == 0 ? std::array<int, 3>{2 * i, 2 * i + 1, 2 * i + 2}
                                     : std::array<int, 3>{2 * i + 1, 2 * i + 3, 2 * i + 2});
    }
    yvd_test::AddTinTriangles(tin, vertices, corners);
    for (vertexrec *vertex = tin.vertices.head; vertex; vertex = vertex->next)
        vertex->activeValue = vertex->x;
}

class RecordingProgress : public zyl::feedback::ProgressControl {
  public:
    void SetRange(int, int) override {}
    void SetPosition(int position) override { positions.push_back(position); }
    bool Show(bool show) override {
        shown = shown || show;
        return false;
    }
    std::vector<int> positions;
    bool shown = false;
};

} // namespace

TEST_F(ContourConstruction, TrianglesGiveSegmentsWhereLevelsCutThem) {
    const Pt3d corners[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    struct Case {
        std::array<double, 3> values;
        double level;
        std::vector<std::array<double, 4>> segments; // x1, y1, x2, y2
    };
    const Case cases[] = {
        // Crossings interpolated along the two cut edges.
        {{0, 10, 20}, 5, {{5, 0, 0, 2.5}}},
        // At one corner, strictly inside the other two: from that corner.
        {{5, 0, 10}, 5, {{0, 0, 5, 5}}},
        // At one corner and outside the others' range: it only touches.
        {{5, 6, 7}, 5, {}},
        // At two corners: their edge.
        {{5, 5, 9}, 5, {{0, 0, 10, 0}}},
        // Flatter than the tolerance: nothing, though a level equals it.
        {{5, 5, 5 + 1e-12}, 5, {}},
    };
    for (const Case &c : cases) {
        auto list = ListOf({c.level - 100, c.level, c.level + 100});
        cnContourTolerance = 1e-9;
        cnContourTriangle(corners, c.values.data(), list.get());
        const auto segments = Segments(*list, 1);
        ASSERT_EQ(segments.size(), c.segments.size()) << c.values[0] << " " << c.values[1];
        EXPECT_EQ(SegmentCount(*list), segments.size());
        for (std::size_t k = 0; k < segments.size(); ++k) {
            const auto &s = segments[k];
            const auto &e = c.segments[k];
            const bool forward = std::abs(s.pt1.x - e[0]) < 1e-9 && std::abs(s.pt1.y - e[1]) < 1e-9;
            const Pt3d &a = forward ? s.pt1 : s.pt2;
            const Pt3d &b = forward ? s.pt2 : s.pt1;
            EXPECT_NEAR(a.x, e[0], 1e-9);
            EXPECT_NEAR(a.y, e[1], 1e-9);
            EXPECT_NEAR(b.x, e[2], 1e-9);
            EXPECT_NEAR(b.y, e[3], 1e-9);
        }
    }
    cnContourTriangle(corners, cases[0].values.data(), nullptr);
}

TEST_F(ContourConstruction, InactiveVerticesAtZeroOrNoDataLeaveTheirTrianglesOut) {
    for (const double value : {0.0, -9999.0, 3.0}) {
        tinrecord tin;
        const auto v =
            yvd_test::AddTinVertices(tin, {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}});
        yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}, {1, 3, 2}});
        v[0]->activeValue = 1;
        v[1]->activeValue = 2;
        v[2]->activeValue = 20;
        v[3]->activeValue = value;
        std::vector<std::uint8_t> activity(4, 1);
        activity[std::size_t(v[3]->id - 1)] = 0;
        tin.contours = ListOf({5, 10});
        bool abort = true;
        cnContourTin(tin, abort, activity.data());
        EXPECT_FALSE(abort);
        ASSERT_NE(tin.contours, nullptr);
        // Each triangle crosses both levels.
        EXPECT_EQ(SegmentCount(*tin.contours), value == 3.0 ? 4u : 2u) << value;
        yvd_test::ClearTin(tin);
    }
}

TEST_F(ContourConstruction, ProgressShowsOnlyPastAThousandTriangles) {
    for (const int count : {1000, 1001}) {
        auto control = std::make_shared<RecordingProgress>();
        gnSetProgressWindow(control);
        tinrecord tin;
        AddTriangleStrip(tin, count);
        tin.contours = ListOf({10.5, 200.5});
        bool abort = false;
        cnContourTin(tin, abort);
        gnSetProgressWindow(nullptr);
        EXPECT_EQ(control->shown, count > 1000) << count;
        ASSERT_NE(tin.contours, nullptr);
        EXPECT_EQ(SegmentCount(*tin.contours), 4u);
        yvd_test::ClearTin(tin);
    }
}

TEST_F(ContourConstruction, EscapeLeavesNoList) {
    tinrecord tin;
    AddTriangleStrip(tin, 20);
    tin.contours = ListOf({2.5, 5.5});
    gnEscapeKeyHook = [] { return true; };
    bool abort = false;
    cnContourTin(tin, abort);
    EXPECT_TRUE(abort);
    EXPECT_EQ(tin.contours, nullptr);
    yvd_test::ClearTin(tin);
}

TEST_F(ContourConstruction, LabelledListsAreJoinedIntoLoops) {
    tinrecord tin;
    AddTriangleStrip(tin, 20);
    options.contourlabelopts.labelatt.on = true;
    tin.contours = ListOf({2.5, 5.5});
    bool abort = false;
    cnContourTin(tin, abort);
    ASSERT_NE(tin.contours, nullptr);
    EXPECT_TRUE(tin.contours->sorted);
    ASSERT_EQ(tin.contours->values[0].looplist.size(), 1u);
    EXPECT_EQ(tin.contours->values[0].looplist[0].points.size(), 3u);
    yvd_test::ClearTin(tin);
}

TEST_F(ContourConstruction, DemCellsOfTheLastSampledStripAreLeftOut) {
    // Cells 10 apart; values rise along x.
    auto dem = dem_edit_test::GridDem({"0 10 20 30", "0 10 20 30", "0 10 20 30"});
    dem->contours = ListOf({5, 15, 25});
    bool abort = true;
    cnContourDem(*dem, abort);
    EXPECT_FALSE(abort);
    // Two triangles per cell, 3 x 2 cells: each level cuts the column of
    // cells it lies in, both triangles of each of its two cells.
    for (std::size_t level = 0; level < 3; ++level)
        EXPECT_EQ(Segments(*dem->contours, level).size(), 4u) << level;

    // With a step of 2 only cell (0, 0) is sampled, over 20 cells of x.
    dmDisplayStep() = 2;
    dem->contours = ListOf({5, 15, 25});
    cnContourDem(*dem, abort);
    EXPECT_EQ(SegmentCount(*dem->contours), 4u);
    EXPECT_TRUE(Segments(*dem->contours, 2).empty());
}

TEST_F(ContourConstruction, AGeographicDemGetsNoLoopsForLabels) {
    options.contourlabelopts.labelatt.on = true;
    for (const double origin : {10.0, 1000.0}) {
        zyl::dem::demrecord dem(2, 2, origin + 1, origin, 41, 40, 1, 1, "d", false);
        dem.cells[0][0].SetElevation(0);
        dem.cells[0][1].SetElevation(0);
        dem.cells[1][0].SetElevation(10);
        dem.cells[1][1].SetElevation(10);
        dem.contours = ListOf({5, 6});
        bool abort = false;
        cnContourDem(dem, abort);
        EXPECT_EQ(dem.contours->sorted, origin > 180) << origin;
        EXPECT_TRUE(options.contourlabelopts.labelatt.on);
    }
}

TEST_F(ContourConstruction, DemContoursBecomeFeatureArcs) {
    auto dem = dem_edit_test::GridDem({"0 10 20 30", "0 10 20 30", "0 10 20 30"});
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem, false));
    cnContourOptions &demOptions = *cnGetGlobalContourOptions();
    demOptions.intervaltype = 2;
    demOptions.values = {5, 25};
    dmContoursToFeatures();
    zyl::coveragerec *coverage = feGetActiveCoverage();
    ASSERT_NE(coverage, nullptr);
    ASSERT_NE(dem->contours, nullptr);
    EXPECT_TRUE(dem->contours->sorted);
    // One straight line of three points per level, each an arc once the
    // middle nodes become vertices.
    EXPECT_EQ(coverage->arclist.numfarcs, 2);
    EXPECT_EQ(cnGetCurrentContourOptions(), &demOptions);

    feDeleteCoverage(coverage, &feCoverageList());
    feSetActiveCoverage(nullptr, false);
    zyl::dem::DeleteAllDems();
    cnSetGlobalContourOptions(nullptr);
}

TEST_F(ContourConstruction, FreeingListsMarksTheirContoursForRedrawing) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tin->contours = std::make_unique<ContourListRec>();
    tin->contourLabels = std::make_unique<cnContourLabelList>();
    tin->contourLabelsValid = true;
    auto dem = dem_edit_test::GridDem({"1 2", "3 4"});
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem, false));
    dem->contours = std::make_unique<ContourListRec>();
    dem->contourLabels = std::make_unique<cnContourLabelList>();
    dpClearDisplayFlags();
    cnFreeAllContourLists();
    EXPECT_EQ(tin->contours, nullptr);
    EXPECT_EQ(dem->contours, nullptr);
    EXPECT_TRUE(dpGetDisplayFlag(14));
    EXPECT_TRUE(dpGetDisplayFlag(1));

    cnClearContourLabels(6);
    EXPECT_NE(tin->contourLabels, nullptr);
    cnClearContourLabels(0);
    EXPECT_EQ(tin->contourLabels, nullptr);
    EXPECT_FALSE(tin->contourLabelsValid);
    EXPECT_NE(dem->contourLabels, nullptr) << "the TINs' labels go first";
    tnDeleteAllTins(tnTinList());
    cnClearContourLabels(1);
    EXPECT_EQ(dem->contourLabels, nullptr);
    zyl::dem::DeleteAllDems();
    dpClearDisplayFlags();
}

TEST_F(ContourConstruction, LargeDemsKeepTheirStepUntilAFillCannotHoldThem) {
    auto dem =
        std::make_shared<zyl::dem::demrecord>(1000, 1000, 1e4, 0, 1e4, 0, 10, 10, "big", false);
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem, false));
    dmDisplayStep() = 1;
    EXPECT_TRUE(cnAdjustDemStride());
    EXPECT_EQ(dmDisplayStep(), 1);
    zyl::dem::DeleteAllDems();
}
