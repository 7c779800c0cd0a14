#include "Shared1/latlon/SinglePointConversion.h"

#include "Shared1/latlon/LaGridFiles.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/LaUnits.h"
#include "support/ExpectNearPoint.h"
#include "support/ProjectionRecords.h"
#include "support/VertconGridBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Status = zyl::LaSinglePointConversion::Status;
using yvd_test::Global;

zyl::LaCoordinateSystem LocalIn(int16_t a_units) {
    zyl::LaCoordinateSystem system;
    system.SetLocal(a_units);
    system.SetVertUnits(a_units);
    return system;
}

zyl::LaCoordinateSystem WithVertical(zyl::LaCoordinateSystem a_system, int32_t a_datum,
                                     int16_t a_units) {
    a_system.SetVertDatum(a_datum);
    a_system.SetVertUnits(a_units);
    return a_system;
}

TEST(SinglePointConversion, LocalSidesConvertByTheirUnits) {
    const auto result = zyl::LaConvertSinglePoint(Pt3d(10, 20, 30), LocalIn(GM_PRJ_UNIT_METERS),
                                                  LocalIn(GM_PRJ_UNIT_US_FEET));
    ASSERT_TRUE(result.Succeeded());
    EXPECT_NEAR(32.8083333333354, result.point.x, 1e-9);
    EXPECT_NEAR(65.6166666666708, result.point.y, 1e-9);
    EXPECT_NEAR(98.4249999999, result.point.z, 1e-6);

    // A side that had a projection before keeps its record, yet has none.
    zyl::LaCoordinateSystem wasGlobal = zyl::csUTM();
    wasGlobal.SetLocal(GM_PRJ_UNIT_METERS);
    const auto again =
        zyl::LaConvertSinglePoint(Pt3d(10, 20, 30), wasGlobal, LocalIn(GM_PRJ_UNIT_METERS));
    ASSERT_TRUE(again.Succeeded());
    yvd_test::ExpectNearPoint(again.point, Pt3d(10, 20, 30), 0);
}

TEST(SinglePointConversion, RefusalsAndFailures) {
    const auto oneSided =
        zyl::LaConvertSinglePoint(Pt3d(1, 2, 3), LocalIn(GM_PRJ_UNIT_METERS), zyl::csGeo());
    EXPECT_EQ(Status::refused, oneSided.horizontal);
    EXPECT_FALSE(oneSided.Succeeded());

    // A vertical datum against none: z goes across without a shift.
    const auto noDatum =
        zyl::LaConvertSinglePoint(Pt3d(443793.0, 4455098.0, 1387.0), zyl::csUTM(),
                                  WithVertical(zyl::csUTM(), LAVERT_NOVERT, GM_PRJ_UNIT_US_FEET));
    EXPECT_EQ(Status::converted, noDatum.horizontal);
    EXPECT_EQ(Status::refused, noDatum.vertical);
    EXPECT_TRUE(noDatum.Succeeded());
    EXPECT_NEAR(4550.515833333332, noDatum.point.z, 1e-6);

    const auto outside = zyl::LaConvertSinglePoint(Pt3d(0, 200, 0), zyl::csGeo(), zyl::csUTM());
    EXPECT_EQ(Status::failed, outside.horizontal);
    EXPECT_EQ(Status::failed, outside.vertical);
}

// Grids served from a scratch folder: a flat shift of one metre.
class SinglePointShiftTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_grids.Write(0, yvd_test::GridBytes(
                             -125, 20, 30, 10, [](int, int) { return 1000.0f; }, false));
    }

    yvd_test::ServedVertconGrids m_grids;
};

TEST_F(SinglePointShiftTest, ProjectionAndDatumShiftAreBothApplied) {
    const zyl::LaCoordinateSystem geographic =
        WithVertical(zyl::csGeo(), LAVERT_NAVD88, GM_PRJ_UNIT_METERS);
    const zyl::LaCoordinateSystem utm11 =
        WithVertical(Global(GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS,
                                             {{GM_ATTR_ZONE, 11}})),
                     LAVERT_NGVD29, GM_PRJ_UNIT_US_FEET);
    const Pt3d typed(-115.5, 22.5, 100);
    const auto result = zyl::LaConvertSinglePoint(typed, geographic, utm11);
    ASSERT_TRUE(result.Succeeded());

    Pt3d projected = typed;
    LaGetLatlon().ConvertSingleCoord(projected, geographic,
                                     WithVertical(utm11, LAVERT_NAVD88, GM_PRJ_UNIT_METERS));
    EXPECT_NEAR(projected.x, result.point.x, 1e-6);
    EXPECT_NEAR(projected.y, result.point.y, 1e-6);
    // NAVD 88 down to NGVD 29 by the grid's metre, then into feet once.
    EXPECT_NEAR(99 / 0.3048006096012192, result.point.z, 1e-6);

    // Only the datum differs: x and y stay as typed.
    const auto shifted = zyl::LaConvertSinglePoint(
        typed, geographic, WithVertical(zyl::csGeo(), LAVERT_NGVD29, GM_PRJ_UNIT_METERS));
    yvd_test::ExpectNearPoint(shifted.point, Pt3d(-115.5, 22.5, 99), 1e-9);

    // Where no grid reaches the shift fails instead of passing z unshifted.
    const auto uncovered =
        zyl::LaConvertSinglePoint(Pt3d(10, 50, 100), geographic,
                                  WithVertical(zyl::csGeo(), LAVERT_NGVD29, GM_PRJ_UNIT_METERS));
    EXPECT_EQ(Status::failed, uncovered.vertical);
    EXPECT_FALSE(uncovered.Succeeded());
}

TEST(SinglePointConversionReal, VerticalDatumWithThePublishedGrids) {
    const char *folder = std::getenv("YVD_DATUM_GRIDS");
    if (!folder)
        GTEST_SKIP() << "YVD_DATUM_GRIDS names no folder of datum grids";
    zyl::LaSetGridFolder(std::string(folder) + "/");
    const auto result =
        zyl::LaConvertSinglePoint(Pt3d(-111.660833, 40.244444, 1387), zyl::csGeo(),
                                  WithVertical(zyl::csGeo(), LAVERT_NGVD29, GM_PRJ_UNIT_METERS));
    ASSERT_TRUE(result.Succeeded());
    EXPECT_NEAR(1385.990, result.point.z, 0.001);
}

} // namespace
