#include "source/terrain/dem/DemToTin.h"

#include "shared/datasets/functionrec.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/tin/tinrecord.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using dem_edit_test::GridDem;
using zyl::dem::demrecord;

namespace {

using CellVertex = std::tuple<double, double, double>;

class DemToTinTest : public ::testing::Test {
  protected:
    void SetUp() override { dpClearDisplayFlags(); }
    void TearDown() override {
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
    }
    static std::shared_ptr<demrecord> Activate(std::shared_ptr<demrecord> a_dem) {
        zyl::dem::SetActiveDem(zyl::dem::AddDem(std::move(a_dem), false));
        return zyl::dem::GetActiveDem();
    }
    static std::set<CellVertex> Vertices(const tinrecord *a_tin) {
        std::set<CellVertex> vertices;
        for (const vertexrec *v = a_tin->vertices.head; v; v = v->next)
            vertices.emplace(v->x, v->y, v->z);
        return vertices;
    }
    // The centres (x, y) of the kept cells of the filtered conversion.
    static std::set<std::pair<double, double>> Kept(std::int32_t a_threshold) {
        const DemToTinResult result = dmDemToTinFiltered(a_threshold);
        EXPECT_EQ(result.outcome, DemConversionOutcome::kConverted);
        std::set<std::pair<double, double>> kept;
        for (const auto &[x, y, z] : Vertices(result.tin))
            kept.emplace(x, y);
        return kept;
    }
};

} // namespace

TEST_F(DemToTinTest, WithoutAnActiveDemNothingIsDone) {
    EXPECT_EQ(dmDemToTin().outcome, DemConversionOutcome::kNoActiveDem);
    EXPECT_EQ(dmDemToTinFiltered(5).outcome, DemConversionOutcome::kNoActiveDem);
    EXPECT_EQ(tnTinList().count, 0);
    EXPECT_FALSE(dpGetDisplayFlag(97));
}

TEST_F(DemToTinTest, EveryActiveCellAndNoNodataCellBecomesAVertex) {
    Activate(GridDem({"1 . 3", ". 5 6"}));
    const DemToTinResult result = dmDemToTin();
    ASSERT_EQ(result.outcome, DemConversionOutcome::kConverted);
    ASSERT_NE(result.tin, nullptr);
    EXPECT_EQ(tnGetActiveTin(), result.tin);
    EXPECT_EQ(Vertices(result.tin),
              (std::set<CellVertex>{{100, 210, 1}, {120, 210, 3}, {110, 200, 5}, {120, 200, 6}}));
    std::set<int> ids;
    for (const vertexrec *v = result.tin->vertices.head; v; v = v->next)
        ids.insert(v->id);
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(result.tin->vertices.numberingCurrent, 1);
    EXPECT_EQ(result.tin->vertices.modified, 0);
    const functionrec *elevation = result.tin->vertices.scalarDatasets.GetDisplayedFunction();
    ASSERT_NE(elevation, nullptr);
    EXPECT_EQ(elevation->min, 1);
    EXPECT_EQ(elevation->max, 6);
    EXPECT_TRUE(dpGetDisplayFlag(97));
}

TEST_F(DemToTinTest, CurvatureIsTheDepartureFromTheActiveNeighbours) {
    // Columns from the left, rows from the bottom: (1, 0) and (2, 2) are NODATA.
    Activate(GridDem({"1 2 .", "4 8 6", "7 . 9"}));
    struct Case {
        std::int32_t col, row;
        double curvature;
        std::int32_t count;
    } const cases[] = {
        {1, 1, 6 * 8 - (7 + 9 + 4 + 6 + 1 + 2), 6},
        {0, 0, 2 * 7 - (4 + 8), 2},
        {2, 1, -(3 * 6 - (9 + 8 + 2)), 3},
        // A NODATA cell counts with its stored elevation, 0.
        {2, 2, 8 + 6 + 2, 3},
    };
    for (const Case &c : cases) {
        const DemCellCurvature got = dmCellCurvature(c.col, c.row);
        EXPECT_DOUBLE_EQ(got.curvature, c.curvature) << c.col << ", " << c.row;
        EXPECT_EQ(got.count, c.count) << c.col << ", " << c.row;
    }
    zyl::dem::DeleteAllDems();
    Activate(GridDem({"5"}));
    EXPECT_EQ(dmCellCurvature(0, 0).curvature, 0);
    EXPECT_EQ(dmCellCurvature(0, 0).count, 0);
}

TEST_F(DemToTinTest, OnASlopingPlaneTheInnerCellsRankEight) {
    // z = 2 c + 3 r over 7 x 7 cells: only border cells are curved.
    std::vector<std::string> rows;
    for (int r = 6; r >= 0; --r) {
        std::string row;
        for (int c = 0; c < 7; ++c)
            row += std::to_string(2 * c + 3 * r) + " ";
        rows.push_back(row);
    }
    Activate(GridDem(rows));
    for (std::int32_t c = 1; c <= 5; ++c)
        for (std::int32_t r = 1; r <= 5; ++r)
            EXPECT_EQ(dmCellCurvature(c, r).curvature, 0) << c << ", " << r;
    // Rank 8 is the only rank above 7. The cells two or more from the border
    // have only flat neighbours; the ring next to the border sees its more
    // curved border neighbours and ranks lower.
    const auto kept = Kept(7);
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 5; ++r) {
            const bool ring = c == 1 || c == 5 || r == 1 || r == 5;
            EXPECT_EQ(kept.contains({100 + 10 * c, 200 + 10 * r}), !ring) << c << ", " << r;
        }
}

TEST_F(DemToTinTest, TheSinglePeakIsTheMostCurvedCellAndRanksEight) {
    Activate(GridDem({"0 0 0 0 0", "0 0 0 0 0", "0 0 10 0 0", "0 0 0 0 0", "0 0 0 0 0"}));
    const double peak = dmCellCurvature(2, 2).curvature;
    EXPECT_EQ(peak, 80);
    for (std::int32_t c = 0; c < 5; ++c)
        for (std::int32_t r = 0; r < 5; ++r) {
            if (c != 2 || r != 2) {
                EXPECT_LT(dmCellCurvature(c, r).curvature, peak);
            }
        }
    EXPECT_TRUE(Kept(7).contains({120, 220}));
}

TEST_F(DemToTinTest, ThreeNeighboursTwoAtMostAsCurvedRankEightThirdsOfTwo) {
    // Curvatures: 9 at the three zeros, 27 at the 9. The lower-left cell has
    // two of its three neighbours at most as curved: rank 16/3.
    Activate(GridDem({"0 9", "0 0"}));
    const std::set<std::pair<double, double>> all{{100, 200}, {110, 200}, {100, 210}, {110, 210}};
    EXPECT_EQ(Kept(5), all);
    EXPECT_EQ(Kept(6), (std::set<std::pair<double, double>>{{110, 210}}));
    EXPECT_EQ(tnTinList().count, 2);
}
