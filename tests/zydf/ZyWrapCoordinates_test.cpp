#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaUnits.h"
#include "zydf/ZfFile.h"
#include "zydf/ZyWrapCoordinates.h"

#include "../support/TestFiles.h"
#include "ZfFixtureWriter.h"

#include <gtest/gtest.h>
#include <hdf5.h>

namespace {

using yvd_test::ZfFixtureWriter;

const char *const zwTestUtmWkt =
    "PROJCS[\"WGS_1984_UTM_Zone_15N\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\","
    "SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],PRIMEM[\"Greenwich\",0.0],"
    "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
    "PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
    "PARAMETER[\"Central_Meridian\",-93.0],PARAMETER[\"Scale_Factor\",0.9996],"
    "PARAMETER[\"Latitude_Of_Origin\",0.0],UNIT[\"Meter\",1.0]]";

class ZyWrapCoordinatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GT(zfCreateFile((m_folder.Path() / "c.h5").c_str(), &m_file, true), 0);
    }
    void TearDown() override { zfCloseFile(m_file); }
    hid_t OlderGroup(const char *parent, int datum) {
        const hid_t group = ZfFixtureWriter(m_file).Group(parent, "");
        const hid_t coordinates = ZfFixtureWriter(group).Group("Coordinates", "Coordinates");
        ZfFixtureWriter::IntAttribute(coordinates, "HorizontalDatum", datum);
        ZfFixtureWriter::IntAttribute(coordinates, "HorizontalUnits", 2);
        ZfFixtureWriter::IntAttribute(coordinates, "VerticalDatum", 0);
        ZfFixtureWriter::IntAttribute(coordinates, "VerticalUnits", 2);
        H5Gclose(group);
        return coordinates;
    }
    bool HasAttribute(const char *name) {
        const hid_t group = H5Gopen2(m_file, "Coordinates", H5P_DEFAULT);
        const bool found = H5Aexists(group, name) > 0;
        H5Gclose(group);
        return found;
    }

    yvd_test::ScratchFolder m_folder;
    zf_hid_t m_file = -1;
};

TEST_F(ZyWrapCoordinatesTest, LocalAndGlobalSystemsRoundTrip) {
    zyl::LaCoordinateSystem local;
    local.SetLocal(LA_UNIT_INTL_FEET);
    local.SetVertDatum(LAVERT_NAVD88);
    local.SetVertUnits(LA_UNIT_CENTIMETERS);
    ASSERT_TRUE(zwWriteCoordinateSystem(local, m_file));
    zyl::LaCoordinateSystem back;
    ASSERT_TRUE(zwReadCoordinateSystem(back, m_file));
    EXPECT_TRUE(back.GetProjected());
    EXPECT_FALSE(back.IsGlobalProjection());
    EXPECT_EQ(back.HorizUnits(), LA_UNIT_INTL_FEET);
    EXPECT_EQ(back.VertDatum(), LAVERT_NAVD88);
    EXPECT_EQ(back.VertUnits(), LA_UNIT_CENTIMETERS);

    zyl::LaCoordinateSystem global;
    ASSERT_TRUE(global.SetProjectionFromWKT(zwTestUtmWkt));
    ASSERT_TRUE(zwWriteCoordinateSystem(global, m_file));
    EXPECT_FALSE(HasAttribute("Local")); // the earlier group is replaced
    ASSERT_TRUE(zwReadCoordinateSystem(back, m_file));
    EXPECT_TRUE(back.IsGlobalProjection());
    EXPECT_EQ(back.ProjectionString(), global.ProjectionString());

    ASSERT_TRUE(zwWriteCoordinateSystem(local, m_file));
    EXPECT_FALSE(HasAttribute("WKT"));
}

TEST_F(ZyWrapCoordinatesTest, Version2WithoutTextIsLocal) {
    const hid_t group = ZfFixtureWriter(m_file).Group("Coordinates", "Coordinates");
    ZfFixtureWriter::IntAttribute(group, "Version", 2);
    ZfFixtureWriter::IntAttribute(group, "Local", 1);
    ZfFixtureWriter::IntAttribute(group, "HorizontalUnits", 0);
    ZfFixtureWriter::IntAttribute(group, "VerticalUnits", -1);
    zyl::LaCoordinateSystem system;
    EXPECT_FALSE(zwReadCoordinateSystem(system, m_file)); // no "VerticalDatum"
    EXPECT_FALSE(system.GetProjected());
    ZfFixtureWriter::IntAttribute(group, "VerticalDatum", 1);
    H5Gclose(group);
    ASSERT_TRUE(zwReadCoordinateSystem(system, m_file));
    EXPECT_TRUE(system.GetProjected());
    EXPECT_EQ(system.HorizUnits(), 1);
    EXPECT_EQ(system.VertUnits(), 1); // no vertical unit: the horizontal one
}

TEST_F(ZyWrapCoordinatesTest, OlderLayoutIsReadByItsDatum) {
    const hid_t utm = OlderGroup("Utm", 5);
    ZfFixtureWriter::IntAttribute(utm, "Ellipse", 3);
    ZfFixtureWriter::IntAttribute(utm, "Latitude", 0);
    ZfFixtureWriter::IntAttribute(utm, "UtmZone", 15);
    H5Gclose(utm);
    zyl::ECoordinateSystemOld expected;
    expected.m_kind = 5;
    expected.m_horizUnits = 2;
    expected.m_vertUnits = 2;
    expected.m_ellipsoid = 3;
    expected.m_northern = 0;
    expected.m_zone = 15;
    const hid_t parent = H5Gopen2(m_file, "Utm", H5P_DEFAULT);
    zyl::LaCoordinateSystem system;
    ASSERT_TRUE(zwReadCoordinateSystem(system, parent));
    EXPECT_TRUE(system == expected.ToCoordinateSystem());
    H5Gclose(parent);

    H5Gclose(OlderGroup("Plain", 2));
    const hid_t plain = H5Gopen2(m_file, "Plain", H5P_DEFAULT);
    EXPECT_TRUE(zwReadCoordinateSystem(system, plain));
    H5Gclose(plain);

    H5Gclose(OlderGroup("Spc", 9)); // "SpcZone" missing
    const hid_t spc = H5Gopen2(m_file, "Spc", H5P_DEFAULT);
    EXPECT_FALSE(zwReadCoordinateSystem(system, spc));
    H5Gclose(spc);
}

TEST_F(ZyWrapCoordinatesTest, UnknownUnitsAreStoredAsNoUnit) {
    zyl::LaCoordinateSystem local;
    local.SetLocal(GM_PRJ_UNIT_METERS);
    local.SetVertUnits(7);
    ASSERT_TRUE(zwWriteCoordinateSystem(local, m_file));
    zyl::LaCoordinateSystem back;
    ASSERT_TRUE(zwReadCoordinateSystem(back, m_file));
    EXPECT_EQ(back.VertUnits(), GM_PRJ_UNIT_METERS);
}

} // namespace
