#include "source/terrain/reproject/ReprojectDem.h"

#include "ReprojectFixtures.h"
#include "WarpReference.h"
#include "support/ProjectionRecords.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace {

using yvd_test::kFootInMetres;
using yvd_test::LocalSystem;

class ReprojectDemTest : public yvd_test::ReprojectionTest {};

TEST_F(ReprojectDemTest, ConvertedDemReplacesTheOldOneAndStaysActive) {
    auto dem = AddDem(3, 4);
    zyl::dem::SetActiveDem(dem);
    std::shared_ptr<zyl::dem::demrecord> converted;
    ReprojectDem(converted, LocalSystem(GM_PRJ_UNIT_US_FEET), LocalSystem(GM_PRJ_UNIT_METERS), dem);

    ASSERT_NE(converted, dem);
    EXPECT_EQ(converted->GetName(), "Hills (Converted)");
    EXPECT_EQ(zyl::dem::GetAllDems(), (std::vector{converted}));
    EXPECT_EQ(zyl::dem::GetActiveDem(), converted);
    ASSERT_EQ(converted->NumCols(), 3);
    ASSERT_EQ(converted->NumRows(), 4);
    EXPECT_NEAR(converted->GetXMax(), 20 * kFootInMetres, 1e-9);
    EXPECT_NEAR(converted->GetDy(), 10 * kFootInMetres, 1e-9);
    EXPECT_FALSE(converted->HasCellData());
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 4; ++row) {
            ASSERT_TRUE(converted->cells[col][row].IsActive());
            EXPECT_EQ(converted->cells[col][row].elevation, static_cast<float>(col * 100 + row));
        }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ReprojectDemTest, AnInactiveDemStaysInactiveAndNoDataCellsAreFilled) {
    auto other = AddDem(2, 2);
    auto dem = AddDem(3, 3);
    zyl::dem::SetActiveDem(other);
    dem->cells[1][1].flags = 0;
    std::shared_ptr<zyl::dem::demrecord> converted;
    ReprojectDem(converted, LocalSystem(GM_PRJ_UNIT_US_FEET), LocalSystem(GM_PRJ_UNIT_METERS), dem);
    EXPECT_EQ(zyl::dem::GetActiveDem(), other);
    EXPECT_EQ(zyl::dem::GetAllDems(), (std::vector{other, converted}));
    // The hole received no point; the enclosed fill closes it.
    EXPECT_TRUE(converted->cells[1][1].IsActive());
}

TEST_F(ReprojectDemTest, CornersThatCannotBeConvertedLeaveTheDem) {
    auto dem = AddDem(2, 2);
    std::shared_ptr<zyl::dem::demrecord> converted;
    ReprojectDem(converted, LocalSystem(GM_PRJ_UNIT_US_FEET), yvd_test::Geographic(), dem);
    EXPECT_EQ(converted, dem);
    EXPECT_EQ(zyl::dem::GetAllDems(), (std::vector{dem}));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Error transforming DEM data. Please make sure that the "
                                        "projections chosen are correct."}));
}

TEST_F(ReprojectDemTest, DrainageAndBasinWarnings) {
    struct Case {
        bool drainage;
        int featureBasins;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {false, 0, {}},
        {true,
         0,
         {"TOPAZ flow direction and flow accumulation data must be recomputed after "
          "reprojection."}},
        {false, 1, {"Basin data must be recomputed after reprojection."}},
        {true,
         1,
         {"Basin data, TOPAZ flow direction and flow accumulation data must be recomputed after "
          "reprojection."}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(testing::Message() << test.drainage << test.featureBasins);
        messages.shown.clear();
        featureBasinsComputed = test.featureBasins;
        auto dem = AddDem(2, 2, test.drainage);
        std::shared_ptr<zyl::dem::demrecord> converted;
        ReprojectDem(converted, LocalSystem(GM_PRJ_UNIT_US_FEET), LocalSystem(GM_PRJ_UNIT_METERS),
                     dem);
        EXPECT_EQ(messages.Texts(), test.texts);
        EXPECT_EQ(featureBasinsComputed, 0);
        zyl::dem::DeleteAllDems();
    }
}

// A square UTM 12 DEM far north of the equator and east of the central
// meridian, so that its geographic cells are skewed; elevations by column
// and row.
class UtmDemReprojection : public ReprojectDemTest {
  public:
    static constexpr int kCells = 12;
    static constexpr double kSpacing = 5000, kEast = 700000, kNorth = 6000000;

    void Convert(const std::function<float(int, int)> &a_elevation) {
        source = std::make_shared<zyl::dem::demrecord>(
            kCells, kCells, kEast + (kCells - 1) * kSpacing, kEast,
            kNorth + (kCells - 1) * kSpacing, kNorth, kSpacing, kSpacing, "Hills", false);
        for (int col = 0; col < kCells; ++col)
            for (int row = 0; row < kCells; ++row)
                source->cells[col][row].SetElevation(a_elevation(col, row));
        zyl::dem::AddDem(source, false);
        ReprojectDem(converted, utm, geographic, source);
        ASSERT_NE(converted, source);
    }

    // The new cell of every source centre that lands in the new DEM, by the
    // cell rule, with the elevation of the last centre landing there.
    std::map<std::pair<int, int>, float> LandingCells() const {
        std::map<std::pair<int, int>, float> landed;
        for (int col = 0; col < kCells; ++col)
            for (int row = 0; row < kCells; ++row) {
                Pt3d centre(kEast + col * kSpacing, kNorth + row * kSpacing, 0);
                EXPECT_TRUE(LaGetLatlon().ConvertSingleCoord(centre, utm, geographic));
                const int newCol = static_cast<int>(
                    std::trunc((centre.x - converted->GetXMin()) / converted->GetDx() + 0.5));
                const int newRow = static_cast<int>(
                    std::trunc((centre.y - converted->GetYMin()) / converted->GetDy() + 0.5));
                if (newCol < converted->NumCols() && newRow < converted->NumRows())
                    landed[{newCol, newRow}] = source->cells[col][row].elevation;
            }
        return landed;
    }

    const zyl::LaCoordinateSystem utm = yvd_test::Global(yvd_test::kUtm12);
    const zyl::LaCoordinateSystem geographic = yvd_test::Geographic();
    std::shared_ptr<zyl::dem::demrecord> source, converted;
};

// Geographic cells are narrower in the north than the box they span, so
// several UTM cells land in one: the one visited last (higher column, then
// higher row) keeps its elevation.
TEST_F(UtmDemReprojection, LaterCellsOverwriteEarlierOnesInTheSameNewCell) {
    Convert([](int a_col, int a_row) { return static_cast<float>(a_col * kCells + a_row); });
    const auto landed = LandingCells();
    ASSERT_LT(landed.size(), static_cast<std::size_t>(kCells * kCells));
    for (const auto &[cell, elevation] : landed)
        EXPECT_EQ(converted->cells[cell.first][cell.second].elevation, elevation)
            << cell.first << "," << cell.second;
}

// The forward mapping takes a nearby source centre rather than sampling at
// the new centre, so on a plane it stays within one source cell's rise of a
// bilinear warp onto the same lattice.
TEST_F(UtmDemReprojection, StaysWithinOneCellsRiseOfABilinearWarp) {
    constexpr double kSlopeX = 0.01, kSlopeY = 0.02;
    Convert([](int a_col, int a_row) {
        return static_cast<float>(kSlopeX * a_col * kSpacing + kSlopeY * a_row * kSpacing);
    });
    const std::vector<float> warped =
        yvd_test::WarpBilinear(*source, "EPSG:32612", *converted, "EPSG:4326");
    ASSERT_EQ(warped.size(), static_cast<std::size_t>(converted->NumCols() * converted->NumRows()));
    const double rise = (kSlopeX + kSlopeY) * kSpacing;
    int compared = 0;
    for (const auto &[cell, elevation] : LandingCells()) {
        // Rows of the warped raster run from the north.
        const float expected =
            warped[(converted->NumRows() - 1 - cell.second) * converted->NumCols() + cell.first];
        if (expected == yvd_test::kWarpNoData)
            continue;
        ++compared;
        EXPECT_NEAR(converted->cells[cell.first][cell.second].elevation, expected, rise)
            << cell.first << "," << cell.second;
    }
    EXPECT_GT(compared, kCells * kCells / 2);
}

TEST_F(ReprojectDemTest, ObjectConversionAsksFromTheDemsOwnSystem) {
    auto dem = AddDem(2, 2);
    std::shared_ptr<zyl::dem::demrecord> holder = dem;
    answerOk = false;
    ReprojectDemObject(holder, true);
    EXPECT_EQ(holder, dem);
    ASSERT_EQ(dialogCalls.size(), 1u);
    EXPECT_FALSE(dialogCalls[0].wholeProject);

    answerOk = true;
    ReprojectDemObject(holder, true);
    ASSERT_NE(holder, dem);
    EXPECT_EQ(*holder->GetCoordSys()->CoordSys(), LocalSystem(GM_PRJ_UNIT_METERS));
    EXPECT_EQ(LaGetLatlon().CurrentCoordSys(), LocalSystem(GM_PRJ_UNIT_METERS));

    holder = nullptr;
    ReprojectDemObject(holder, true);
    EXPECT_EQ(messages.Texts().back(), "There is nothing to reproject.");
}

} // namespace
