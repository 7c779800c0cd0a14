#include "source/terrain/dem/DemTrim.h"

#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/Main/vwEnterPolygon.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using dem_edit_test::GridDem;
using dem_edit_test::Selected;
using zyl::dem::demrecord;

namespace {

class DemTrimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dpClearDisplayFlags();
        saved = gnGetMessageHooks().showMessage;
        gnGetMessageHooks().showMessage = [this](int, const std::string &text) {
            messages.push_back(text);
        };
    }
    void TearDown() override {
        gnGetMessageHooks().showMessage = saved;
        vwSetPolygonEntry(nullptr);
        vwSetWindowToWorldConverter(nullptr);
        zyl::dem::DeleteAllDems();
    }
    std::shared_ptr<demrecord> Active(const std::vector<std::string> &a_rows) {
        auto dem = zyl::dem::AddDem(GridDem(a_rows, "old"), false);
        zyl::dem::SetActiveDem(dem);
        return dem;
    }
    std::vector<std::string> messages;
    std::function<void(int, const std::string &)> saved;
};

LoopPoints Loop(std::initializer_list<Pt3d> a_points) {
    LoopPoints loop;
    loop.locations = a_points;
    loop.count = static_cast<int>(loop.locations.size());
    return loop;
}

} // namespace

TEST_F(DemTrimTest, ASingleSelectedCellMakesAOneByOneDem) {
    auto old = Active({"1 2 3", "4 5* 6", "7 8 9"});
    dmTrimToSelection();
    const auto trimmed = zyl::dem::GetActiveDem();
    ASSERT_NE(trimmed, old);
    EXPECT_EQ(zyl::dem::DemCount(), 2u);
    EXPECT_EQ(trimmed->NumCols(), 1);
    EXPECT_EQ(trimmed->NumRows(), 1);
    EXPECT_EQ(trimmed->GetName(), "old (Trimmed)");
    EXPECT_EQ(trimmed->GetXMin(), 110);
    EXPECT_EQ(trimmed->GetYMin(), 210);
    EXPECT_TRUE(trimmed->cells[0][0].IsActive());
    EXPECT_EQ(trimmed->cells[0][0].elevation, 5);
    EXPECT_TRUE(Selected(old->cells[1][1]));
    EXPECT_TRUE(dpGetDisplayFlag(96));
}

TEST_F(DemTrimTest, TheWindowKeepsSelectedNodataAndDropsUnselectedCells) {
    Active({"1 2 3 4", "5 6* .* 8*", "9 10* 11 12"});
    dmTrimToSelection();
    const auto trimmed = zyl::dem::GetActiveDem();
    ASSERT_EQ(trimmed->NumCols(), 3);
    ASSERT_EQ(trimmed->NumRows(), 2);
    EXPECT_TRUE(trimmed->cells[0][0].IsActive());  // 10*
    EXPECT_FALSE(trimmed->cells[1][0].IsActive()); // 11, unselected
    EXPECT_EQ(trimmed->cells[1][0].elevation, 11);
    EXPECT_FALSE(trimmed->cells[2][0].IsActive()); // 12, unselected
    EXPECT_TRUE(trimmed->cells[0][1].IsActive());  // 6*
    EXPECT_FALSE(trimmed->cells[1][1].IsActive()); // selected NODATA
    EXPECT_TRUE(trimmed->cells[2][1].IsActive());  // 8*
}

TEST_F(DemTrimTest, NoSelectedActiveCellMakesNoDem) {
    Active({"1 .*", "3 4"});
    dmTrimToSelection();
    EXPECT_EQ(zyl::dem::DemCount(), 1u);
    EXPECT_EQ(messages, std::vector<std::string>{"No DEM cells were selected for trimming."});
}

TEST_F(DemTrimTest, SelectingAtTheHighestElevationKeepsEveryActiveCell) {
    Active({". . . .", ". 3 . .", ". 1 9 .", ". . . ."});
    dmiSelectCellsAtOrBelow(9);
    dmTrimToSelection();
    const auto trimmed = zyl::dem::GetActiveDem();
    ASSERT_EQ(trimmed->NumCols(), 2);
    ASSERT_EQ(trimmed->NumRows(), 2);
    EXPECT_EQ(trimmed->GetXMin(), 110);
    EXPECT_EQ(trimmed->GetYMin(), 210);
    EXPECT_EQ(trimmed->cells[0][0].elevation, 1);
    EXPECT_EQ(trimmed->cells[1][0].elevation, 9);
    EXPECT_EQ(trimmed->cells[0][1].elevation, 3);
    EXPECT_FALSE(trimmed->cells[1][1].IsActive());

    auto old = zyl::dem::GetAllDems().front();
    zyl::dem::SetActiveDem(old);
    old->ClearCellFlags(zyl::dem::kCellSelected);
    dmiSelectCellsAtOrBelow(2);
    EXPECT_TRUE(Selected(old->cells[1][1]));
    EXPECT_FALSE(Selected(old->cells[1][2]));
    EXPECT_TRUE(Selected(old->cells[0][0])); // NODATA at 0
}

TEST_F(DemTrimTest, LoopsSelectCellsOnTheOuterBoundaryAndNotInsideHoles) {
    auto dem = Active({". . . . .", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"});
    PolygonLoops loops;
    loops.outer = Loop({{100, 200, 0}, {130, 200, 0}, {130, 230, 0}, {100, 230, 0}});
    loops.inner.push_back(Loop({{108, 208, 0}, {112, 208, 0}, {112, 212, 0}, {108, 212, 0}}));
    loops.inner.push_back(Loop({{120, 210, 0}, {130, 210, 0}, {130, 220, 0}, {120, 220, 0}}));
    loops.innercount = 2;
    dmiSelectCellsInLoops(loops);
    for (std::int32_t c = 0; c < 5; ++c) {
        for (std::int32_t r = 0; r < 5; ++r) {
            // Cell (1, 1) lies strictly inside a hole; the second hole holds
            // its cells on its boundary only.
            const bool expected = c < 4 && r < 4 && !(c == 1 && r == 1);
            EXPECT_EQ(Selected(dem->cells[c][r]), expected) << c << "," << r;
        }
    }
}

TEST_F(DemTrimTest, TrimByPolygonNeedsADemAndSelectedPolygons) {
    dmTrimByPolygon();
    dmTrimByDrawnPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    Active({"1 2"});
    dmTrimByPolygon();
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "There is no DEM.", "There is no DEM.",
                            "Nothing is selected.  Please select DEM points or a polygon to "
                            "trim the DEM."}));
    EXPECT_EQ(zyl::dem::DemCount(), 1u);
}

TEST_F(DemTrimTest, TrimByPolygonTakesTheSelectedPolygonsOfTheActiveCoverage) {
    auto old = Active({"1 2 3 4", "5 6 7 8", "9 10 11 12", "13 14 15 16"});
    yvd_test::FeatureCoverage coverage;
    // A ring around cells (1..3, 1..3) with a hole around cell (2, 2).
    coverage.Arc({{105, 205, 0}, {105, 235, 0}, {135, 235, 0}, {135, 205, 0}, {105, 205, 0}});
    coverage.Arc({{115, 215, 0}, {115, 225, 0}, {125, 225, 0}, {125, 215, 0}, {115, 215, 0}});
    feBuildPolysFromSelectedArcs(true, coverage.get());
    auto *active = feGetActiveCoverage();
    feSetActiveCoverage(coverage.get(), false);
    coverage.Polys().at(1)->SetSelected(1);
    dmTrimByPolygonCommand();
    feSetActiveCoverage(active, false);
    const auto trimmed = zyl::dem::GetActiveDem();
    ASSERT_NE(trimmed, old);
    ASSERT_EQ(trimmed->NumCols(), 3);
    ASSERT_EQ(trimmed->NumRows(), 3);
    EXPECT_EQ(trimmed->cells[0][0].elevation, 10);
    EXPECT_FALSE(trimmed->cells[1][1].IsActive());
    EXPECT_EQ(std::count_if(trimmed->cells.Values().begin(), trimmed->cells.Values().end(),
                            [](const auto &cell) { return cell.IsActive(); }),
              8);
    EXPECT_FALSE(Selected(old->cells[1][1]));
}

TEST_F(DemTrimTest, TheCommandTrimsToAnEnteredPolygonClosedOnItsFirstPoint) {
    auto old = Active({"1 2 3", "4 5 6", "7 8 9"});
    old->cells[0][0].flags |= zyl::dem::kCellSelected;
    vwSetPolygonEntry([](std::vector<Pt2i> &) { return false; });
    dmTrimByPolygonCommand();
    EXPECT_EQ(zyl::dem::DemCount(), 1u);
    EXPECT_FALSE(Selected(old->cells[0][0]));

    std::vector<Pt2i> entered;
    vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
        world = {100.0 + window.x, 200.0 + window.y, 0};
        return true;
    });
    vwSetPolygonEntry([](std::vector<Pt2i> &points) {
        points = {{5, 5}, {25, 5}, {25, 15}, {5, 15}};
        return true;
    });
    dmTrimByPolygonCommand();
    const auto trimmed = zyl::dem::GetActiveDem();
    ASSERT_EQ(zyl::dem::DemCount(), 2u);
    EXPECT_EQ(trimmed->NumCols(), 2);
    EXPECT_EQ(trimmed->NumRows(), 1);
    EXPECT_EQ(trimmed->cells[0][0].elevation, 5);
    EXPECT_EQ(trimmed->cells[1][0].elevation, 6);
    EXPECT_FALSE(Selected(old->cells[1][1]));
    EXPECT_FALSE(Selected(trimmed->cells[0][0]));
}
