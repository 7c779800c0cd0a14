#include "Shared1/latlon/LaCoordSysSettings.h"

#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/latlon/ProjectionDefinitions.h"
#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"
#include "support/FuzzRegressions.h"
#include "support/ScratchProfile.h"
#include "support/TestFiles.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Settings in a store of their own; the profile in a scratch folder.
class CoordSysSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        stClearModules(false);
        // A store that is loaded, so reads do not go to the profile.
        stWriteSettingsValue("Other", "x", "1", false);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        stClearModules(false);
        QLocale::setDefault(QLocale::c());
    }
    void Store(const std::string &key, const std::string &value) {
        stWriteSettingsValue("Coords", key, value, false);
    }
    const zyl::LaCoordinateSystem &Current() { return zyl::LaLatlon::CurrentCoordSys(); }

    yvd_test::ScratchProfile scratch;
    yvd_test::ScratchFolder &folder = scratch.Folder();
};

} // namespace

TEST_F(CoordSysSettings, LocaleChoosesTheUnitsOfAFreshInstallation) {
    zyl::LaCoordSysSettings(false);
    EXPECT_FALSE(Current().IsGlobalProjection());
    EXPECT_EQ(GM_PRJ_UNIT_US_FEET, Current().HorizUnits());
    EXPECT_EQ(GM_PRJ_UNIT_US_FEET, Current().VertUnits());
    EXPECT_EQ(LAVERT_NOVERT, Current().VertDatum());

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    zyl::LaCoordSysSettings(false);
    EXPECT_EQ(GM_PRJ_UNIT_METERS, Current().HorizUnits());
    EXPECT_EQ(GM_PRJ_UNIT_METERS, Current().VertUnits());
}

TEST_F(CoordSysSettings, WrittenSystemsReadBackEqual) {
    zyl::LaCoordinateSystem spcs = zyl::csSPCS();
    zyl::LaCoordinateSystem local;
    local.SetLocal(LA_UNIT_INTL_FEET);
    local.SetVertUnits(GM_PRJ_UNIT_METERS);
    for (const zyl::LaCoordinateSystem &system : {spcs, local, zyl::csUTM()}) {
        LaGetLatlon().SetCurrentCoordSys(system);
        zyl::LaCoordSysSettings(true);
        LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
        zyl::LaCoordSysSettings(false);
        EXPECT_TRUE(Current() == system) << Current().DescriptionText();
    }
    // The engine follows the display system.
    GmProjection pushed, utm;
    GM_GetProjection(&pushed);
    zyl::csUTM().GetProjection(utm);
    EXPECT_EQ(utm.mProjSys, pushed.mProjSys);
    EXPECT_EQ(12, GmAttrValue(pushed, GM_ATTR_ZONE, 0));
    LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
    GM_GetProjection(&pushed);
    EXPECT_EQ(GM_PRJ_GEO, pushed.mProjSys);
}

TEST_F(CoordSysSettings, StoredTextsAndTheirFallbacks) {
    const struct {
        std::vector<std::pair<std::string, std::string>> keys;
        bool global;
        int16_t horiz, vert;
    } cases[] = {
        // Missing vertical units default to the locale's.
        {{{"local", "1"}, {"horizunits", "1"}, {"mProjSys", "1"}, {"mDatum", "23"}},
         false,
         LA_UNIT_INTL_FEET,
         GM_PRJ_UNIT_US_FEET},
        {{{"horizunits", "-1"}, {"vertunits", "0"}},
         false,
         GM_PRJ_UNIT_US_FEET,
         GM_PRJ_UNIT_US_FEET},
        {{{"horizunits", "-1"}, {"vertunits", "3"}}, false, GM_PRJ_UNIT_METERS, GM_PRJ_UNIT_METERS},
        {{{"local", "0"},
          {"mProjSys", "1"},
          {"mDatum", "131095"},
          {"mUnit", "2"},
          {"mNumAttrs", "1"},
          {"mAttrStr0", "31"},
          {"mValueStr0", "12"},
          {"vertunits", "2"}},
         true,
         GM_PRJ_UNIT_METERS,
         GM_PRJ_UNIT_METERS},
    };
    for (const auto &c : cases) {
        stClearModules(false);
        stWriteSettingsValue("Other", "x", "1", false);
        for (const auto &[key, value] : c.keys)
            Store(key, value);
        zyl::LaCoordSysSettings(false);
        EXPECT_EQ(c.global, Current().IsGlobalProjection()) << c.keys[0].first;
        EXPECT_EQ(c.horiz, Current().HorizUnits()) << c.keys[0].first;
        EXPECT_EQ(c.vert, Current().VertUnits()) << c.keys[0].first;
    }
    GmProjection record;
    Current().GetProjection(record);
    EXPECT_EQ(GM_DATUM_WGS_84, record.mDatum); // 131095 keeps its low 16 bits
    EXPECT_EQ(12, GmAttrValue(record, GM_ATTR_ZONE, 0));
}

TEST_F(CoordSysSettings, ASystemKnownByItsWktKeepsItsTextInTheFile) {
    zyl::LaCoordinateSystem custom;
    ASSERT_TRUE(custom.SetProjectionFromWKT(
        yvd_test::ReadWholeFile(yvd_test::DataPath("latlon/custom_lambert.prj"))));
    custom.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    LaGetLatlon().SetCurrentCoordSys(custom);
    const std::string path = (folder.Path() / "YVD101.INI").string();
    ASSERT_TRUE(stOpenFileForWrite(path));
    zyl::LaCoordSysSettings(true);
    ASSERT_TRUE(stCloseFile());
    std::string stored;
    ASSERT_TRUE(stReadSettingsValue("Coords", "wkt", stored, false));
    EXPECT_EQ(custom.ProjectionString(), stored);

    stClearModules(false);
    ASSERT_TRUE(stLoadFile(path));
    LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
    zyl::LaCoordSysSettings(false);
    EXPECT_TRUE(Current() == custom) << Current().DescriptionText();

    // Only such a system writes the text.
    stClearModules(false);
    stWriteSettingsValue("Other", "x", "1", false);
    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    zyl::LaCoordSysSettings(true);
    EXPECT_FALSE(stReadSettingsValue("Coords", "wkt", stored, false));
}

TEST_F(CoordSysSettings, ReadingRegistersTheStoredTextAgain) {
    // A system this process has not met, under a key that names nothing.
    const std::string wkt =
        "PROJCS[\"Valley_Grid\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID["
        "\"WGS_1984\",6378137.0,298.257223563]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\","
        "0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\","
        "20000.0],PARAMETER[\"False_Northing\",0.0],PARAMETER[\"Central_Meridian\",-105.125],"
        "PARAMETER[\"Scale_Factor\",1.0001],PARAMETER[\"Latitude_Of_Origin\",39.0],"
        "UNIT[\"Meter\",1.0]]";
    for (const auto &[key, value] :
         std::vector<std::pair<std::string, std::string>>{{"local", "0"},
                                                          {"mProjSys", "9001"},
                                                          {"mDatum", "23"},
                                                          {"mUnit", "2"},
                                                          {"mNumAttrs", "4"},
                                                          {"mAttrStr0", "200"},
                                                          {"mAttrStr1", "201"},
                                                          {"mAttrStr2", "202"},
                                                          {"mAttrStr3", "203"},
                                                          {"wkt", wkt}})
        Store(key, value);
    zyl::LaCoordSysSettings(false);
    ASSERT_TRUE(Current().IsGlobalProjection());
    GmProjection record;
    Current().GetProjection(record);
    GmProjection geo{GM_PRJ_GEO, GM_DATUM_WGS_84, 4, 0, {}};
    double x = 0, y = 0;
    EXPECT_EQ(0, GM_ProjectPoint(-105.125, 39, &x, &y, &geo, &record));
    EXPECT_NEAR(20000, x, 1e-6);
    EXPECT_NEAR(0, y, 1e-6);

    zyl::LaCoordinateSystem loaded;
    ASSERT_TRUE(loaded.SetProjectionFromWKT(wkt));
    loaded.SetVertUnits(GM_PRJ_UNIT_US_FEET); // the locale's
    EXPECT_TRUE(Current() == loaded);
}

TEST_F(CoordSysSettings, StoredZonesAndCodesBeyondTheirRangeMakeNoSystem) {
    // A global system (a local one never makes its projection) whose zone
    // or code attribute varies.
    auto coords = [](int a_projSys, int a_attr, const std::string &a_value) {
        return "[Coords]\nlocal=0\nmProjSys=" + std::to_string(a_projSys) +
               "\nmNumAttrs=1\nmAttrStr0=" + std::to_string(a_attr) + "\nmValueStr0=" + a_value +
               "\n";
    };
    const struct {
        int projSys, attr;
        const char *regression;
    } systems[] = {{GM_PRJ_UTM, GM_ATTR_ZONE, "utm-zone-1e10"},
                   {GM_PRJ_STATE_PLANE, GM_ATTR_ZONE, "state-plane-zone-1e10"},
                   {GM_PRJ_EPSG, GM_ATTR_EPSG_CODE, "epsg-code-1e10"}};
    for (const auto &system : systems) {
        yvd_test::ExpectFuzzRegression("coords_settings", system.regression,
                                       coords(system.projSys, system.attr, "1e10"));
        for (const char *value : {"1e10", "-1e10", "1e300", "1e999", "-1e999", "2147483648.5"}) {
            SCOPED_TRACE(coords(system.projSys, system.attr, value));
            stClearModules(false);
            const std::string text = coords(system.projSys, system.attr, value);
            ASSERT_TRUE(stLoadFile(folder.Write("YVD101.INI", text).string()));
            zyl::LaCoordSysSettings(false);
            GmProjection record;
            Current().GetProjection(record);
            EXPECT_TRUE(Current().IsGlobalProjection());
            EXPECT_EQ(system.projSys, record.mProjSys);
            PJ_CONTEXT *ctx = proj_context_create();
            EXPECT_FALSE(zyl::latlon::CreateCrsOfRecord(ctx, record));
            proj_context_destroy(ctx);
            const GmProjection geo = GmMakeProjection(GM_PRJ_GEO, GM_DATUM_NAD83, 4);
            double xy[2] = {-111.5, 40.5};
            EXPECT_NE(0, GM_ProjectPointList(xy, 1, 0, &geo, &record));
        }
    }
}
