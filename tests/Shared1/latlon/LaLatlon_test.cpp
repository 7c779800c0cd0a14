#include "Shared1/latlon/LaLatlon.h"

#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/util/CustomMessageException.h"

#include "support/ProjectionRecords.h"

#include <gtest/gtest.h>

namespace {

using yvd_test::Global;

zyl::LaCoordinateSystem Local(int16_t units) {
    zyl::LaCoordinateSystem system;
    system.SetLocal(units);
    return system;
}

std::string ConversionError(std::vector<Pt3d> &points, const zyl::LaCoordinateSystem &from,
                            const zyl::LaCoordinateSystem &to) {
    try {
        LaGetLatlon().ConvertCoords(points, from, to);
    } catch (const zyl::CustomMessageException &error) {
        return error.what();
    }
    return "";
}

class LaLatlonTest : public ::testing::Test {
  protected:
    void SetUp() override { LaGetLatlon().SetCurrentCoordSys(Local(GM_PRJ_UNIT_METERS)); }
};

} // namespace

TEST(LaLatlonZones, UtmZoneOfLongitude) {
    const std::pair<double, int> cases[] = {{-180, 60}, {-174, 1},   {-111, 12},  {-111.5, 12},
                                            {0, 31},    {179.9, 60}, {-173.9, 2}, {6, 32}};
    for (const auto &[longitude, zone] : cases)
        EXPECT_EQ(zone, zyl::laUTMZone(longitude)) << longitude;
}

TEST_F(LaLatlonTest, LocalUnitsScaleWithoutTheEngine) {
    // An unset system follows the current one, local in meters.
    std::vector<Pt3d> points{{10, 20, 5}};
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, Local(1), zyl::LaCoordinateSystem()));
    EXPECT_DOUBLE_EQ(3.048006096012, points[0].x);
    EXPECT_DOUBLE_EQ(6.096012192024, points[0].y);
    EXPECT_EQ(5, points[0].z);

    // Inches and centimetres scale too.
    points = {{100, 1, 0}};
    ASSERT_TRUE(
        LaGetLatlon().ConvertCoords(points, Local(LA_UNIT_CENTIMETERS), Local(LA_UNIT_INCHES)));
    EXPECT_NEAR(39.370000000002484, points[0].x, 1e-9);

    zyl::LaCoordinateSystem feet = Local(2), meters = Local(2);
    feet.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    meters.SetVertUnits(GM_PRJ_UNIT_METERS);
    points = {{1, 2, 10}};
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, feet, meters));
    EXPECT_DOUBLE_EQ(3.048006096012, points[0].z);
    EXPECT_EQ(1, points[0].x);
}

TEST_F(LaLatlonTest, FailuresThrowTheirTextsAndLeaveThePoints) {
    zyl::LaCoordinateSystem utm = Global(GmMakeProjection(GM_PRJ_UTM, 23, 2, {{31, 12}}));
    std::vector<Pt3d> points{{1, 2, 3}};
    zyl::LaCoordinateSystem geographic = Global(GmMakeProjection(GM_PRJ_GEO, 23, 4));
    EXPECT_EQ("Attempting to convert between incompatible projections.",
              ConversionError(points, Local(2), geographic));
    EXPECT_EQ(1, points[0].x);

    zyl::LaCoordinateSystem localShift = Local(2), globalShift = utm;
    localShift.SetVertDatum(LAVERT_NGVD29);
    globalShift.SetVertDatum(LAVERT_NAVD88);
    // Assigning a local system zeroes its datum; SetVertDatum sets it again.
    EXPECT_EQ("The \"From System\" is a local projection",
              ConversionError(points, localShift, globalShift));

    // The second point lies outside the projection: nothing is committed.
    points = {{440000, 4450000, 0}, {1e30, 1e30, 0}};
    EXPECT_EQ("Projection Error", ConversionError(points, utm, geographic));
    EXPECT_EQ(440000, points[0].x);
    EXPECT_EQ(4450000, points[0].y);
}

TEST_F(LaLatlonTest, ConvertsThroughTheEngineInChunks) {
    zyl::LaCoordinateSystem utm = Global(GmMakeProjection(GM_PRJ_UTM, 23, 2, {{31, 12}}));
    zyl::LaCoordinateSystem geographic = Global(GmMakeProjection(GM_PRJ_GEO, 23, 4));
    std::vector<Pt3d> points(25001, Pt3d(440000, 4450000, 7));
    points.back() = Pt3d(500000, 0, 1);
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, utm, geographic));
    EXPECT_NEAR(-111.7049477, points[0].x, 1e-7);
    EXPECT_NEAR(40.1982531, points[20000].y, 1e-7);
    EXPECT_EQ(7, points[12345].z);
    EXPECT_NEAR(-111, points.back().x, 1e-9);

    Pt3d point(440000, 4450000, 0);
    zyl::LaCoordinateSystem out;
    EXPECT_TRUE(LaGetLatlon().ConvertToGeographicOf(point, utm, out));
    EXPECT_TRUE(out.IsGeographic());
    EXPECT_NEAR(40.1982531, point.y, 1e-7);
    EXPECT_FALSE(zyl::LaConversionFailed);
}

TEST_F(LaLatlonTest, GeographicOnItsOwnDatumIsLeftAlone) {
    zyl::LaCoordinateSystem wgs84 = Global(GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, 4));
    Pt3d point(-111.5, 40, 0);
    EXPECT_TRUE(LaGetLatlon().ConvertToGeographic(&point, nullptr, 0, wgs84, -1));
    EXPECT_TRUE(LaGetLatlon().ConvertToGeographic(&point, nullptr, 0, wgs84, GM_DATUM_WGS_84));
    EXPECT_EQ(-111.5, point.x);
    // Another datum converts: NAD 83 from WGS 84 is EPSG's null shift.
    EXPECT_TRUE(LaGetLatlon().ConvertToGeographic(&point, nullptr, 0, wgs84, GM_DATUM_NAD83));
    EXPECT_NEAR(-111.5, point.x, 1e-12);
    EXPECT_FALSE(zyl::LaConversionFailed);
    // NAD 27 needs a grid that is not installed: it fails and says so.
    Pt3d points[2] = {{-111.5, 40, 0}, {-111, 41, 0}};
    if (!std::getenv("YVD_DATUM_GRIDS")) {
        EXPECT_FALSE(LaGetLatlon().ConvertToGeographic(nullptr, points, 2, wgs84, GM_DATUM_NAD27));
        EXPECT_TRUE(zyl::LaConversionFailed);
        EXPECT_EQ(-111.5, points[0].x);
    }
}

TEST_F(LaLatlonTest, UtmOfLatitudeAndLongitude) {
    zyl::LaCoordinateSystem geographic = Global(GmMakeProjection(GM_PRJ_GEO, GM_DATUM_NAD83, 4));
    for (double latitude : {40.0, -40.0}) {
        Pt3d point(-111.5, latitude, 0);
        zyl::LaCoordinateSystem utm;
        ASSERT_TRUE(LaGetLatlon().LatLonToUTM(point, geographic, utm));
        GmProjection record;
        utm.GetProjection(record);
        EXPECT_EQ(GM_PRJ_UTM, record.mProjSys);
        EXPECT_EQ(GM_DATUM_NAD83, record.mDatum);
        EXPECT_EQ(latitude > 0 ? 12 : -12, GmAttrValue(record, GM_ATTR_ZONE, 0));
        EXPECT_NEAR(457320.055, point.x, 0.001); // cs2cs EPSG:4269 EPSG:26912
    }
    zyl::LaCoordinateSystem notGeographic = Global(GmMakeProjection(GM_PRJ_UTM, 23, 2, {{31, 12}}));
    Pt3d point(1, 2, 3);
    zyl::LaCoordinateSystem out;
    EXPECT_FALSE(LaGetLatlon().LatLonToUTM(point, notGeographic, out));

    double easting = 0, northing = 0;
    int zone = -1;
    LaGetLatlon().LatLonToUTMZone(40.1982531, -111.7049477, easting, northing, &zone);
    EXPECT_EQ(12, zone);
    EXPECT_NEAR(440000, easting, 0.01);
    EXPECT_NEAR(4450000, northing, 0.01);
}

TEST_F(LaLatlonTest, HarnDatumExamplesAsFarAsPROJReproducesThem) {
    // NAD 83 (HARN) of Kentucky: UTM 16, geographic and State Plane 1601.
    const int16_t harn = 4110;
    zyl::LaCoordinateSystem utm16 = Global(GmMakeProjection(GM_PRJ_UTM, harn, 2, {{31, 16}}));
    zyl::LaCoordinateSystem geographic = Global(GmMakeProjection(GM_PRJ_GEO, harn, 4));
    zyl::LaCoordinateSystem kentucky =
        Global(GmMakeProjection(GM_PRJ_STATE_PLANE, harn, 2, {{31, 1601}, {32, 1}}));
    std::vector<Pt3d> points{{-85.72, 4228388.0, 0}};
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, utm16, geographic));
    EXPECT_NEAR(-92.698, points[0].x, 0.001);
    EXPECT_NEAR(38.064, points[0].y, 0.001);

    points = {{-85.72, 38.24, 0}};
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, geographic, kentucky));
    EXPECT_NEAR(371317.535, points[0].x, 0.001);
    EXPECT_NEAR(83164.363, points[0].y, 0.001);
    EXPECT_EQ(0, points[0].z);
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, kentucky, geographic));
    EXPECT_NEAR(-85.720, points[0].x, 0.001);
    EXPECT_NEAR(38.240, points[0].y, 0.001);
}

TEST_F(LaLatlonTest, OlderGeographicWithAReferencePointHasADatumOfItsOwn) {
    zyl::ECoordinateSystemOld old;
    old.m_kind = 12;
    zyl::LaCoordinateSystem geographic = old.ToCoordinateSystem();
    zyl::LaCoordinateSystem utm34 = Global(GmMakeProjection(GM_PRJ_UTM, 126, 2, {{31, 34}}));
    std::vector<Pt3d> points{{16.5113249, 0.000101, 0}};
    ASSERT_TRUE(LaGetLatlon().ConvertCoords(points, geographic, utm34));
    // cs2cs EPSG:4326 EPSG:32634 gives (7.677689, 11.198113); the older
    // engine's series give 7.679, 11.198 this far from the central meridian.
    EXPECT_NEAR(7.677689, points[0].x, 1e-5);
    EXPECT_NEAR(11.198113, points[0].y, 1e-5);

    // Nothing ties that datum to WGS 84, so no shift is guessed.
    zyl::LaCoordinateSystem wgs84 = Global(GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, 4));
    EXPECT_EQ("Projection Error", ConversionError(points, geographic, wgs84));
    EXPECT_NEAR(7.677689, points[0].x, 1e-5);
}

TEST_F(LaLatlonTest, CurrentSystemSignalsRealChangesOnly) {
    int raised = 0;
    boost::signals2::scoped_connection connection =
        LaGetLatlon().ConnectCurrentChanged([&] { ++raised; });
    LaGetLatlon().SetCurrentCoordSys(Local(GM_PRJ_UNIT_METERS));
    EXPECT_EQ(0, raised);
    zyl::LaCoordinateSystem geographic = Global(GmMakeProjection(GM_PRJ_GEO, 23, 4));
    LaGetLatlon().SetCurrentCoordSys(geographic);
    EXPECT_EQ(1, raised);
    EXPECT_EQ(GM_PRJ_UNIT_METERS, zyl::LaCurrentHorizUnits());
    LaGetLatlon().SetCurrentCoordSys(zyl::LaCoordinateSystem());
    EXPECT_EQ(2, raised); // assigned, though only its vertical settings can change
    EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys().IsGeographic());
}

TEST(LaLatlonCallbacks, InstalledOnceUntilReset) {
    struct Callbacks : zyl::LaCallbacks {
        bool HasData() override { return true; }
        bool DisplayProjectionInUse() override { return true; }
        bool ThirdQuery() override { return true; }
        bool ProjectHasNoData() override { return false; }
        bool AppendVerticalToPrj() override { return false; }
    };
    auto first = std::make_shared<Callbacks>();
    auto second = std::make_shared<Callbacks>();
    EXPECT_EQ(first, zyl::LaGetCallbacks(first, false));
    EXPECT_EQ(first, zyl::LaGetCallbacks(second, false));
    EXPECT_EQ(first, zyl::LaGetCallbacks(nullptr, false));
    EXPECT_EQ(nullptr, zyl::LaGetCallbacks(nullptr, true));
}

TEST_F(LaLatlonTest, ProjectedDistanceMeasuresGeographicPointsInTheirZone) {
    EXPECT_DOUBLE_EQ(5.0, zyl::laProjectedDistance({0, 0, 0}, {3, 4, 9}));
    const zyl::LaCoordinateSystem geographic = Global(GmMakeProjection(GM_PRJ_GEO, 23, 4));
    LaGetLatlon().SetCurrentCoordSys(geographic);
    // A thousandth of a degree of longitude at 40 degrees north.
    EXPECT_NEAR(85.4, zyl::laProjectedDistance({-111, 40, 0}, {-111.001, 40, 0}), 0.5);
    Pt3d point(-111, -40, 0);
    zyl::LaCoordinateSystem zone;
    ASSERT_TRUE(LaGetLatlon().SetUpZoneSystem(point, geographic, zone));
    EXPECT_NEAR(500000, point.x, 1.0);
    EXPECT_GT(point.y, 5e6);
}
