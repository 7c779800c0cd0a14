#include "Shared1/latlon/LaCoordinateSystem.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/latlon/WktRegistry.h"

#include "support/ProjectionRecords.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using yvd_test::Global;

class LaCoordinateSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::LaCoordinateSystem local;
        local.SetLocal(GM_PRJ_UNIT_METERS);
        local.SetVertUnits(GM_PRJ_UNIT_METERS);
        LaGetLatlon().SetCurrentCoordSys(local);
    }
};

} // namespace

TEST_F(LaCoordinateSystemTest, NewAndLocalSystemsDescribeThemselves) {
    zyl::LaCoordinateSystem system;
    EXPECT_FALSE(system.GetProjected());
    EXPECT_EQ("No projection", system.DescriptionText());
    EXPECT_EQ("", system.LatLonString(100, 100));
    EXPECT_EQ(GM_PRJ_UNIT_METERS, system.HorizUnits()); // follows the current system

    system.SetLocal(GM_PRJ_UNIT_US_FEET);
    EXPECT_EQ("No projection, Feet (U.S. Survey)", system.DescriptionText());
    system.SetLocalUnits(LA_UNIT_INCHES);
    EXPECT_EQ("No projection, Inches", system.DescriptionText());
    system.SetLocalUnits(4); // not a local unit: the vertical unit, else feet
    EXPECT_EQ(GM_PRJ_UNIT_US_FEET, system.HorizUnits());
    system.SetVertUnits(LA_UNIT_CENTIMETERS);
    system.SetLocalUnits(4);
    EXPECT_EQ(LA_UNIT_CENTIMETERS, system.HorizUnits());

    zyl::LaCoordinateSystem global = Global(GmMakeProjection(GM_PRJ_UTM, 23, 3, {{31, 12}}));
    EXPECT_EQ(-1, global.HorizUnits());
    EXPECT_EQ(2, global.LocalHorizUnits());
}

TEST_F(LaCoordinateSystemTest, DescribesUtmAndStatePlaneFromTheProjectionList) {
    zyl::LaCoordinateSystem utm =
        Global(GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, 2, {{31, 12}}));
    EXPECT_EQ("UTM, \nZone: Zone 12 (114W to 108W), \nWGS84, \nmeters", utm.DescriptionText());
    utm.SetVertDatum(LAVERT_NAVD88);
    utm.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    EXPECT_EQ("UTM, \nZone: Zone 12 (114W to 108W), \nWGS84, \nmeters \n!NAVD 88, "
              "Feet (U.S. Survey)",
              utm.ProjectionDescription(true));

    zyl::LaCoordinateSystem alabama;
    ASSERT_TRUE(alabama.SetProjectionFromWKT(
        "PROJCS[\"NAD_1983_StatePlane_Alabama_East_FIPS_0101_Feet\",GEOGCS[\"GCS_North_American_"
        "1983\",DATUM[\"D_North_American_1983\",SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],"
        "PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_"
        "Mercator\"],PARAMETER[\"False_Easting\",656166.6666666665],PARAMETER[\"False_Northing\","
        "0.0],PARAMETER[\"Central_Meridian\",-85.83333333333333],PARAMETER[\"Scale_Factor\","
        "0.99996],PARAMETER[\"Latitude_Of_Origin\",30.5],UNIT[\"Foot_US\",0.3048006096012192]]"));
    // The State Plane entry lists NAD 83 among its own datums.
    EXPECT_EQ("State Plane Coordinate System, \nZone: Alabama - East (FIPS 101), \nNAD83, \nfeet",
              alabama.ProjectionDescription(false));
    zyl::LaCoordinateSystem copy(alabama);
    EXPECT_TRUE(copy == alabama);

    EXPECT_EQ("Error: invalid projection system: 77",
              Global(GmMakeProjection(77, 23, 2)).ProjectionDescription(false));
    EXPECT_EQ(
        "UTM, \nZone 13.5, \nUnknown datum 999, \nUnit 3",
        Global(GmMakeProjection(GM_PRJ_UTM, 999, 3, {{31, 13.5}})).ProjectionDescription(false));
    EXPECT_EQ("Geographic (Latitude/Longitude), \nZone , \nNAD27, \narc degrees",
              Global(GmMakeProjection(GM_PRJ_GEO, GM_DATUM_NAD27, 4)).ProjectionDescription(false));
}

TEST_F(LaCoordinateSystemTest, SystemsKnownByTheirWktAreNamedByIt) {
    zyl::LaCoordinateSystem lambert;
    ASSERT_TRUE(lambert.SetProjectionFromWKT(
        yvd_test::ReadWholeFile(yvd_test::DataPath("latlon/custom_lambert.prj"))));
    EXPECT_EQ("Custom_Lambert_Texas, \nZone , \nNAD83, \nfeet", lambert.DescriptionText());
    // Its latitude and longitude come through the record's datum.
    std::string origin = lambert.LatLonString(1000000, 200000);
    EXPECT_EQ(0u, origin.find("31\xBA 0' ")) << origin;
    EXPECT_NE(std::string::npos, origin.find("\" N, 97\xBA 30' 0\" W")) << origin;

    zyl::LaCoordinateSystem island;
    ASSERT_TRUE(island.SetProjectionFromWKT(
        "GEOGCS[\"GCS_Island_Survey\",DATUM[\"D_Island_Survey\",SPHEROID[\"Island_Spheroid\","
        "6378000.0,297.5]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]"));
    EXPECT_EQ("GCS_Island_Survey, \nZone , \nD_Island_Survey, \narc degrees",
              island.DescriptionText());

    GmProjection unregistered = GmMakeProjection(GM_PRJ_WKT, -1, 2);
    zyl::latlon::AddWktKeyAttrs(unregistered, 12345);
    EXPECT_EQ("Custom (WKT), \nZone , \nUnknown datum -1, \nmeters",
              Global(unregistered).DescriptionText());
}

TEST_F(LaCoordinateSystemTest, UtmWktMakesAGlobalSystem) {
    zyl::LaCoordinateSystem system;
    ASSERT_TRUE(system.SetProjectionFromWKT(
        "PROJCS[\"UTM_Zone_12_Northern_Hemisphere\",GEOGCS[\"GCS_North_American_1983\","
        "DATUM[\"D_North_American_1983\",SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],"
        "PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],"
        "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\",500000.0],"
        "PARAMETER[\"False_Northing\",0.0],PARAMETER[\"Central_Meridian\",-111.0],"
        "PARAMETER[\"Scale_Factor\",0.9996],PARAMETER[\"Latitude_Of_Origin\",0.0],"
        "UNIT[\"Meter\",1.0]]"));
    EXPECT_TRUE(system.GetProjected());
    GmProjection record;
    system.GetProjection(record);
    EXPECT_EQ(GM_PRJ_UTM, record.mProjSys);
    EXPECT_EQ(GM_DATUM_NAD83, record.mDatum);
    EXPECT_EQ(12, GmAttrValue(record, GM_ATTR_ZONE, 0));
    EXPECT_FALSE(system.ProjectionString().empty());

    zyl::LaCoordinateSystem untouched;
    EXPECT_FALSE(untouched.SetProjectionFromWKT("GEOGCS[nonsense"));
    EXPECT_FALSE(untouched.GetProjected());
    EXPECT_EQ("", untouched.ProjectionString());
}

TEST_F(LaCoordinateSystemTest, LatLonStrings) {
    zyl::LaCoordinateSystem utm =
        Global(GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, 2, {{31, 12}}));
    // PROJ's transverse Mercator differs from the old engine's in the fifth
    // decimal of the latitude seconds (about a millimetre).
    std::string text = utm.LatLonString(440000, 4450000);
    EXPECT_EQ(0u, text.find("40\xBA 11' 53.711")) << text;
    EXPECT_NE(std::string::npos, text.find("\" N, 111\xBA 42' 17.8119\" W")) << text;
    EXPECT_EQ("40\xBA 15' 30\" N, 111\xBA 8' 3\" W",
              zyl::laFormatLatLonString(40, 15, 30, -111, 8, 3));
    zyl::LaCoordinateSystem geographic = Global(GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, 4));
    EXPECT_EQ("0\xBA 30' 0\" S, 1\xBA 0' 0\" W", geographic.LatLonString(-0.9999999999, -0.5));
    EXPECT_EQ("0\xBA 30' 0\" N, 0\xBA 15' 0\" E", geographic.LatLonString(0.25, 0.5));
}

TEST_F(LaCoordinateSystemTest, EqualityToleratesTinyAttributeDifferences) {
    const struct {
        double a, b;
        bool equal;
    } cases[] = {{1, 1 + 1e-9, true}, {1, 1.001, false}, {0, 0, true}, {0, 1e-30, false}};
    for (const auto &c : cases) {
        zyl::LaCoordinateSystem a = Global(GmMakeProjection(GM_PRJ_UTM, 23, 2, {{31, c.a}}));
        zyl::LaCoordinateSystem b = Global(GmMakeProjection(GM_PRJ_UTM, 23, 2, {{31, c.b}}));
        EXPECT_EQ(c.equal, a == b) << c.a << " " << c.b;
        EXPECT_EQ(!c.equal, a != b);
    }
    zyl::LaCoordinateSystem a = Global(GmMakeProjection(GM_PRJ_UTM, 23, 2, {{31, 12}}));
    zyl::LaCoordinateSystem b(a);
    b.SetVertDatum(LAVERT_NGVD29);
    EXPECT_FALSE(a == b);
    zyl::LaCoordinateSystem unsetA, unsetB;
    unsetB.SetVertUnits(5);
    EXPECT_FALSE(unsetA == unsetB);
}

TEST_F(LaCoordinateSystemTest, AssignmentKeepsTheCurrentSystemSet) {
    zyl::LaCoordinateSystem &current = zyl::LaLatlon::CurrentCoordSys();
    zyl::LaCoordinateSystem utm = Global(GmMakeProjection(GM_PRJ_UTM, 23, 2, {{31, 12}}));
    utm.SetVertDatum(LAVERT_NAVD88);
    LaGetLatlon().SetCurrentCoordSys(utm);
    EXPECT_EQ(LAVERT_NAVD88, current.VertDatum());

    zyl::LaCoordinateSystem unset;
    unset.SetVertDatum(LAVERT_NGVD29);
    unset.SetVertUnits(LA_UNIT_INTL_FEET);
    current = unset;
    EXPECT_TRUE(current.IsGlobalProjection()); // the state stays, with its record
    EXPECT_TRUE(current == [&] {
        zyl::LaCoordinateSystem expected = utm;
        expected.SetVertDatum(LAVERT_NGVD29);
        expected.SetVertUnits(LA_UNIT_INTL_FEET);
        return expected;
    }());
    LaGetLatlon().SetCurrentCoordSys(zyl::LaCoordinateSystem());
    zyl::LaCoordinateSystem local;
    local.SetLocal(2);
    LaGetLatlon().SetCurrentCoordSys(local);
    current = unset;
    EXPECT_EQ(LAVERT_NOVERT, current.VertDatum()); // not global: no datum

    zyl::LaCoordinateSystem target;
    target = utm;
    EXPECT_EQ(LAVERT_NAVD88, target.VertDatum());
    local.SetVertDatum(LAVERT_NAVD88);
    target = local;
    EXPECT_EQ(LAVERT_NOVERT, target.VertDatum());
    target.SetUndefined();
    EXPECT_FALSE(target.GetProjected());
    current.SetUndefined();
    EXPECT_TRUE(current.GetProjected());
}
