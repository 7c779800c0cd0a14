#include "Shared1/latlon/LaGridFiles.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaUnits.h"
#include "support/FuzzRegressions.h"
#include "support/TestFiles.h"
#include "support/VertconGridBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

using yvd_test::GridBytes;
using yvd_test::GridHeader;

// Grids served from a scratch folder, counting the files opened.
class GridFilesTest : public ::testing::Test {
  protected:
    void Write(int index, const std::string &bytes) { m_grids.Write(index, bytes); }

    yvd_test::ServedVertconGrids m_grids;
    std::map<std::string, int> &m_opened = m_grids.opened;
};

float RowColumn(int row, int column) { return static_cast<float>(100 * row + column); }

} // namespace

TEST_F(GridFilesTest, InterpolatesRoundsAndConvertsUnits) {
    // West grid: 125W..96W less its last 5 degrees, 30N..39N; the central
    // grid from 105W, the east grid from 80W.
    Write(0, GridBytes(-125, 30, 30, 10, RowColumn, false));
    Write(1, GridBytes(
                 -105, 30, 30, 10, [](int, int) { return 500.0f; }, true));
    Write(2, GridBytes(
                 -80, 30, 30, 10, [](int, int) { return -12.3456f; }, false));
    zyl::LaGridFiles &files = zyl::LaGridFiles::Instance();

    // Column 3.75 and row 2.5 of the west grid: 253.75 mm, 0.254 m.
    Pt3d point(-122.25, 31.5, 10);
    ASSERT_TRUE(files.ConvertVerticalDatum(point, GM_PRJ_UNIT_METERS, 1, GM_PRJ_UNIT_METERS));
    EXPECT_NEAR(10.254, point.z, 1e-12);
    EXPECT_EQ(-122.25, point.x);
    // The same cell again reads no file; subtracting into feet.
    int opened = m_opened["vertconw.94"];
    point = Pt3d(-122.2, 31.6, 10);
    ASSERT_TRUE(files.ConvertVerticalDatum(point, GM_PRJ_UNIT_METERS, 2, GM_PRJ_UNIT_US_FEET));
    EXPECT_EQ(opened, m_opened["vertconw.94"]);
    // 203 + 0.8 + 60 mm is 0.264 m.
    EXPECT_NEAR((10 - 0.264) * 3.28083333333354, point.z, 1e-9);

    // The west grid's last 5 degrees belong to the next grid (big-endian).
    point = Pt3d(-98.5, 35.5, 0);
    ASSERT_TRUE(files.ConvertVerticalDatum(point, GM_PRJ_UNIT_METERS, 1, GM_PRJ_UNIT_METERS));
    EXPECT_NEAR(0.5, point.z, 1e-12);
    // Halves round away from zero: -12.3456 mm is -0.012 m.
    point = Pt3d(-75.5, 35.5, 0);
    ASSERT_TRUE(files.ConvertVerticalDatum(point, GM_PRJ_UNIT_METERS, 1, GM_PRJ_UNIT_METERS));
    EXPECT_NEAR(-0.012, point.z, 1e-12);
}

TEST_F(GridFilesTest, UncoveredPointsOnlyChangeUnits) {
    Write(0, GridBytes(-125, 40, 30, 10, RowColumn, false));
    Write(1, GridBytes(-125, 40, 30, 10, RowColumn, false));
    Write(2, GridBytes(-125, 40, 30, 10, RowColumn, false));
    zyl::LaGridFiles &files = zyl::LaGridFiles::Instance();
    const Pt3d outside[] = {
        {-125, 45.5, 10},  // on the west bound
        {-120.5, 40, 10},  // on the south bound
        {120.5, 45.5, 10}, // east longitudes lie in no grid
        {-60, 45.5, 10},
    };
    for (Pt3d point : outside) {
        EXPECT_FALSE(files.ConvertVerticalDatum(point, GM_PRJ_UNIT_US_FEET, 1, GM_PRJ_UNIT_METERS))
            << point.x << " " << point.y;
        EXPECT_DOUBLE_EQ(3.048006096012, point.z);
    }
}

TEST_F(GridFilesTest, GridsLargerThanTheirFileAreRefused) {
    // 2^31 - 1 columns and rows 8e-8 degrees apart from 180W 90S (big-endian,
    // as counts this large are read): the United States lies in the grid,
    // at offsets beyond 64 bits.
    const std::string header = GridHeader(-180, -90, 8e-8f, INT32_MAX, INT32_MAX, true);
    yvd_test::ExpectFuzzRegression("vertcon", "header-2147483647-columns-and-rows", header);
    for (int index = 0; index < 3; ++index)
        Write(index, header);
    zyl::LaGridFiles &files = zyl::LaGridFiles::Instance();
    Pt3d point(-100, 45, 10);
    EXPECT_FALSE(files.ConvertVerticalDatum(point, GM_PRJ_UNIT_METERS, 1, GM_PRJ_UNIT_METERS));
    EXPECT_EQ(10, point.z);

    // A grid whose last row is cut short is refused whole, though the
    // point's cell is there.
    const std::string whole = GridBytes(-125, 40, 30, 10, RowColumn, false);
    Write(0, whole.substr(0, whole.size() - 1));
    point = Pt3d(-122.25, 41.5, 10);
    EXPECT_FALSE(files.ConvertVerticalDatum(point, GM_PRJ_UNIT_METERS, 1, GM_PRJ_UNIT_METERS));
    Write(0, whole);
    EXPECT_TRUE(files.ConvertVerticalDatum(point, GM_PRJ_UNIT_METERS, 1, GM_PRJ_UNIT_METERS));
}

TEST_F(GridFilesTest, ConversionShiftsBetweenVerticalDatums) {
    Write(0, GridBytes(
                 -125, 20, 30, 10, [](int, int) { return 1000.0f; }, false));
    GmProjection geographic;
    geographic.mProjSys = GM_PRJ_GEO;
    geographic.mDatum = GM_DATUM_NAD83;
    geographic.mUnit = GM_PRJ_UNIT_ARC_DEGREES;
    zyl::LaCoordinateSystem navd88Feet, ngvd29Meters;
    navd88Feet.SetProjection(geographic);
    ngvd29Meters.SetProjection(geographic);
    navd88Feet.SetVertDatum(LAVERT_NAVD88);
    navd88Feet.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    ngvd29Meters.SetVertDatum(LAVERT_NGVD29);
    ngvd29Meters.SetVertUnits(GM_PRJ_UNIT_METERS);
    std::vector<Pt3d> points{{-121.5, 25.5, 10}, {-121.4, 25.4, 20}};
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, navd88Feet, ngvd29Meters));
    EXPECT_DOUBLE_EQ(3.048006096012 - 1.0, points[0].z);
    EXPECT_DOUBLE_EQ(6.096012192024 - 1.0, points[1].z);
    EXPECT_EQ(-121.5, points[0].x);
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, ngvd29Meters, navd88Feet));
    EXPECT_NEAR(10, points[0].z, 1e-9);
}

TEST(LaGridFilesReal, VertconShiftWithThePublishedGrids) {
    const char *folder = std::getenv("YVD_DATUM_GRIDS");
    if (!folder)
        GTEST_SKIP() << "YVD_DATUM_GRIDS names no folder of datum grids";
    zyl::LaSetGridFolder(std::string(folder) + "/");
    GmProjection geographic;
    geographic.mProjSys = GM_PRJ_GEO;
    geographic.mDatum = GM_DATUM_NAD83;
    geographic.mUnit = GM_PRJ_UNIT_ARC_DEGREES;
    zyl::LaCoordinateSystem from, to;
    from.SetProjection(geographic);
    to.SetProjection(geographic);
    from.SetVertDatum(LAVERT_NAVD88);
    from.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    to.SetVertDatum(LAVERT_NGVD29);
    to.SetVertUnits(GM_PRJ_UNIT_METERS);
    std::vector<Pt3d> points{{-112, 38, 10}};
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, from, to));
    EXPECT_NEAR(1.737, points[0].z, 0.001);
    EXPECT_NEAR(-112, points[0].x, 0.001);
}

TEST(LaGridFinders, HpgnRegionsPairNamesWithGrids) {
    EXPECT_EQ("Alabama", zyl::LaHpgnRegionName(0));
    EXPECT_EQ("Kentucky", zyl::LaHpgnRegionName(11));
    EXPECT_EQ("Wyoming", zyl::LaHpgnRegionName(34));
    EXPECT_EQ("", zyl::LaHpgnRegionName(35));
    yvd_test::ScratchFolder folder;
    folder.Write("kyhpgn.las", "k");
    folder.Write("kyhpgn.los", "y");
    zyl::LaSetGridFolder(folder.Path().string() + "/");
    std::ifstream las, los;
    EXPECT_TRUE(zyl::FindGridFilePair(false, 11, las, los));
    EXPECT_EQ('k', las.get());
    EXPECT_FALSE(zyl::FindGridFilePair(false, 35, las, los));
}

TEST(LaGridFinders, GridFolderWorkingFolderThenTheUser) {
    yvd_test::ScratchFolder folder;
    folder.Write("conus.las", "a");
    folder.Write("conus.los", "b");
    zyl::LaGridFiles::Instance().SetDoNotAsk(false);
    zyl::LaSetGridFolder(folder.Path().string() + "\\");
    std::ifstream las, los;
    EXPECT_TRUE(zyl::FindGridFilePair(true, 0, las, los));
    EXPECT_EQ('a', las.get());
    EXPECT_EQ('b', los.get());

    // Missing: the user is asked; declining finds nothing.
    std::string asked;
    zyl::LaGetGridFileHooks().askOkCancel = [&](const std::string &text) {
        asked = text;
        return false;
    };
    zyl::LaGetGridFileHooks().chooseFolder = [](const std::string &, std::string &) {
        return false;
    };
    std::ifstream file;
    EXPECT_FALSE(zyl::FindGridFile("vertconw.94", file));
    EXPECT_EQ("Unable to find vertconw.94. Do you want to search for the file?", asked);

    // Chosen folder becomes the grid folder.
    yvd_test::ScratchFolder other;
    other.Write("vertconw.94", "c");
    zyl::LaGetGridFileHooks().askOkCancel = [](const std::string &) { return true; };
    zyl::LaGetGridFileHooks().chooseFolder = [&](const std::string &title, std::string &chosen) {
        EXPECT_EQ("Find vertconw.94.", title);
        chosen = other.Path().string() + "/";
        return true;
    };
    EXPECT_TRUE(zyl::FindGridFile("vertconw.94", file));
    EXPECT_EQ(other.Path().string() + "/", zyl::LaGridFolder());

    // While the do-not-ask flag is set nothing is asked.
    zyl::LaGridFiles::Instance().SetDoNotAsk(true);
    std::ifstream again;
    EXPECT_FALSE(zyl::FindGridFile("vertconc.94", again));
    zyl::LaGridFiles::Instance().SetDoNotAsk(false);
    zyl::LaGetGridFileHooks() = {};
}
