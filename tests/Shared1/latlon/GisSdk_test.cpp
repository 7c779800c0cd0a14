#include "Shared1/latlon/GisSdk.h"

#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/ProjectionDefinitions.h"
#include "Shared1/latlon/StatePlaneZoneNames.h"
#include "Shared1/latlon/WktRegistry.h"
#include "support/ChildRun.h"
#include "support/FuzzRegressions.h"
#include "support/ProjectionRecords.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <sys/resource.h>
#include <thread>
#include <utility>

namespace {

const GmProjection kGeoWgs84 = GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, 4);

} // namespace

TEST(GisSdk, ProjectsUtmToGeographicInLongitudeLatitudeOrder) {
    double xy[4] = {440000, 4450000, 500000, 0};
    ASSERT_EQ(0, GM_ProjectPointList(xy, 2, 0, &yvd_test::kUtm12, &kGeoWgs84));
    EXPECT_NEAR(-111.7049477, xy[0], 1e-7);
    EXPECT_NEAR(40.1982531, xy[1], 1e-7);
    EXPECT_NEAR(-111, xy[2], 1e-9);
    EXPECT_NEAR(0, xy[3], 1e-9);

    double x = 0, y = 0;
    ASSERT_EQ(0, GM_ProjectPoint(-111.7049477, 40.1982531, &x, &y, &kGeoWgs84, &yvd_test::kUtm12));
    EXPECT_NEAR(440000, x, 0.01);
    EXPECT_NEAR(4450000, y, 0.01);
}

TEST(GisSdk, EachThreadProjectsOnItsOwnContext) {
    std::vector<std::thread> threads;
    std::vector<double> results(8);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            double xy[2] = {440000, 4450000};
            if (GM_ProjectPointList(xy, 1, 0, &yvd_test::kUtm12, &kGeoWgs84) == 0) {
                results[2 * t] = xy[0];
                results[2 * t + 1] = xy[1];
            }
        });
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t) {
        EXPECT_NEAR(-111.7049477, results[2 * t], 1e-7);
        EXPECT_NEAR(40.1982531, results[2 * t + 1], 1e-7);
    }
}

TEST(GisSdk, RefusesAShiftWhoseGridIsMissing) {
    // NAD 27 to NAD 83 in the United States needs the NADCON grids, which
    // are not installed; PROJ's ballpark guess must not be taken instead.
    if (std::getenv("YVD_DATUM_GRIDS"))
        GTEST_SKIP() << "datum grids are installed";
    GmProjection nad27 = GmMakeProjection(GM_PRJ_GEO, GM_DATUM_NAD27, 4);
    GmProjection nad83 = GmMakeProjection(GM_PRJ_GEO, GM_DATUM_NAD83, 4);
    double xy[2] = {-100, 40};
    EXPECT_NE(0, GM_ProjectPointList(xy, 1, 0, &nad27, &nad83));
}

TEST(GisSdk, FailsForUnknownRecordsAndPointsOutOfRange) {
    double xy[2] = {1, 2};
    GmProjection none;
    EXPECT_NE(0, GM_ProjectPointList(xy, 1, 0, &none, &kGeoWgs84));
    GmProjection badZone = GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, 2, {{GM_ATTR_ZONE, 61}});
    EXPECT_NE(0, GM_ProjectPointList(xy, 1, 0, &badZone, &kGeoWgs84));
    double farAway[2] = {1e30, 1e30};
    EXPECT_NE(0, GM_ProjectPointList(farAway, 1, 0, &yvd_test::kUtm12, &kGeoWgs84));
}

TEST(GisSdk, StatePlaneTableCoversTheZoneListsButAFew) {
    std::set<int> missing27, missing83;
    for (const auto &[fips, name] : zyl::latlon::Nad27ZoneNames())
        if (!zyl::latlon::FindStatePlaneCrs(GM_DATUM_NAD27, fips))
            missing27.insert(fips);
    for (const auto &[fips, name] : zyl::latlon::Nad83ZoneNames())
        if (!zyl::latlon::FindStatePlaneCrs(GM_DATUM_NAD83, fips))
            missing83.insert(fips);
    EXPECT_EQ(std::set<int>({5300}), missing27);
    EXPECT_EQ(std::set<int>({5202, 5300}), missing83);
}

TEST(GisSdk, EveryTabledStatePlaneZoneMakesASystemInEachUnit) {
    PJ_CONTEXT *ctx = proj_context_create();
    for (const zyl::latlon::StatePlaneCrs &zone : zyl::latlon::kStatePlaneCrsTable) {
        int16_t datum = zone.datum == 27 ? GM_DATUM_NAD27 : GM_DATUM_NAD83;
        for (int16_t unit : {1, 2, 5}) {
            GmProjection record =
                GmMakeProjection(GM_PRJ_STATE_PLANE, datum, unit,
                                 {{GM_ATTR_ZONE, double(zone.fips)}, {GM_ATTR_STATE_PLANE, 1}});
            zyl::latlon::PjPtr crs = zyl::latlon::CreateCrsOfRecord(ctx, record);
            ASSERT_TRUE(crs) << zone.datum << " " << zone.fips;
            GmProjection back;
            ASSERT_TRUE(zyl::latlon::RecordOfCrs(ctx, crs.get(), back)) << zone.fips;
            EXPECT_EQ(GM_PRJ_STATE_PLANE, back.mProjSys) << zone.fips;
            EXPECT_EQ(datum, back.mDatum) << zone.fips;
            EXPECT_EQ(unit, back.mUnit) << zone.fips;
            EXPECT_EQ(zone.fips, GmAttrValue(back, GM_ATTR_ZONE, 0));
        }
    }
    proj_context_destroy(ctx);
}

TEST(GisSdk, ProjectionTextsGoThereAndBack) {
    const GmProjection records[] = {
        kGeoWgs84,
        yvd_test::kUtm12,
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_NAD83, 1, {{GM_ATTR_ZONE, -33}}),
        GmMakeProjection(GM_PRJ_STATE_PLANE, GM_DATUM_NAD83, 1,
                         {{GM_ATTR_ZONE, 101}, {GM_ATTR_STATE_PLANE, 1}}),
        GmMakeProjection(GM_PRJ_STATE_PLANE, GM_DATUM_NAD27, 2,
                         {{GM_ATTR_ZONE, 4302}, {GM_ATTR_STATE_PLANE, 1}}),
    };
    yvd_test::ScratchFolder folder;
    for (const GmProjection &record : records) {
        char text[3000];
        ASSERT_EQ(0, GM_SaveProjectionToString(&record, text, sizeof text, 0));
        EXPECT_EQ(nullptr, std::strchr(text, '\n'));
        GmProjection back;
        ASSERT_EQ(0, GM_LoadProjectionText(text, &back)) << text;
        EXPECT_EQ(record.mProjSys, back.mProjSys) << text;
        EXPECT_EQ(record.mDatum, back.mDatum) << text;
        EXPECT_EQ(record.mUnit, back.mUnit) << text;
        EXPECT_EQ(GmAttrValue(record, GM_ATTR_ZONE, 0), GmAttrValue(back, GM_ATTR_ZONE, 0));

        std::string path = (folder.Path() / "a.prj").string();
        ASSERT_EQ(0, GM_SaveProjectionToFile(path.c_str(), &record, 0));
        EXPECT_EQ(text, yvd_test::ReadWholeFile(path));
        GmProjection fromFile;
        ASSERT_EQ(0, GM_LoadProjectionFile(path.c_str(), &fromFile));
        EXPECT_EQ(back.mProjSys, fromFile.mProjSys);
    }
    char small[10];
    EXPECT_NE(0, GM_SaveProjectionToString(&yvd_test::kUtm12, small, sizeof small, 0));
    GmProjection untouched = yvd_test::kUtm12;
    EXPECT_NE(0, GM_LoadProjectionText("PROJCS[broken", &untouched));
    EXPECT_EQ(GM_PRJ_UTM, untouched.mProjSys);
}

TEST(GisSdk, MethodSystemsAndOwnDatumsGoThereAndBackAsTexts) {
    auto recordOf = [](const zyl::LaCoordinateSystem &system) {
        GmProjection record;
        system.GetProjection(record);
        return record;
    };
    GmProjection lambertFeet = recordOf(zyl::csLA());
    lambertFeet.mUnit = GM_PRJ_UNIT_US_FEET;
    lambertFeet.mAttrList[1].mValue = 52; // latitude of the centre
    GmProjection alaska = recordOf(zyl::csAC());
    GmProjection alaskaBack = alaska;
    alaskaBack.mDatum = GM_DATUM_NAD27;
    // Hammer-Aitoff is left out: PROJ writes it under a name it cannot read.
    const struct {
        GmProjection record, back;
    } cases[] = {
        {recordOf(zyl::csIGH()), recordOf(zyl::csIGH())},
        {recordOf(zyl::csIG()), recordOf(zyl::csIG())},
        {recordOf(zyl::csLA()), recordOf(zyl::csLA())},
        {lambertFeet, lambertFeet},
        {recordOf(zyl::csOS()), recordOf(zyl::csOS())},
        {recordOf(zyl::csMolleweide()), recordOf(zyl::csMolleweide())},
        {recordOf(zyl::csGB()), recordOf(zyl::csGB())},
        // Datum codes that share a geographic system read back as the first.
        {alaska, alaskaBack},
        // The grid zone is the UTM zone of the same datum.
        {recordOf(zyl::csMGA()), GmMakeProjection(GM_PRJ_UTM, 4, 2, {{GM_ATTR_ZONE, -48}})},
        {GmMakeProjection(GM_PRJ_GEO, 126, 4), GmMakeProjection(GM_PRJ_GEO, 126, 4)},
        {GmMakeProjection(GM_PRJ_UTM, 133, 2, {{GM_ATTR_ZONE, -5}}),
         GmMakeProjection(GM_PRJ_UTM, 133, 2, {{GM_ATTR_ZONE, -5}})},
    };
    for (const auto &c : cases) {
        char text[3000];
        ASSERT_EQ(0, GM_SaveProjectionToString(&c.record, text, sizeof text, 0))
            << c.record.mProjSys;
        GmProjection back;
        ASSERT_EQ(0, GM_LoadProjectionText(text, &back)) << text;
        zyl::LaCoordinateSystem expected, loaded;
        expected.SetProjection(c.back);
        loaded.SetProjection(back);
        EXPECT_TRUE(expected == loaded) << text;
    }
    // An MGA zone that does not exist, and projection system 50, whose
    // formula is not known, name no system.
    GmProjection mgaOutOfRange = recordOf(zyl::csMGA());
    mgaOutOfRange.mAttrList[0].mValue = 12;
    for (const GmProjection &unknown : {mgaOutOfRange, recordOf(zyl::csMS())}) {
        double xy[2] = {151, -34};
        EXPECT_NE(0, GM_ProjectPointList(xy, 1, 0, &kGeoWgs84, &unknown)) << unknown.mProjSys;
    }
}

TEST(GisSdk, EveryDatumOfTheOlderEllipsoidsHasAGeographicSystem) {
    std::vector<int16_t> datums = {121, 133};
    for (int index = 0; index < 32; ++index)
        if (zyl::LaDatumOfEllipsoid(index) != -4)
            datums.push_back(zyl::LaDatumOfEllipsoid(index));
    for (int16_t datum : datums) {
        GmProjection geographic = GmMakeProjection(GM_PRJ_GEO, datum, 4);
        char text[3000];
        EXPECT_EQ(0, GM_SaveProjectionToString(&geographic, text, sizeof text, 0)) << datum;
    }
    GmProjection none = GmMakeProjection(GM_PRJ_GEO, -4, 4);
    char text[3000];
    EXPECT_NE(0, GM_SaveProjectionToString(&none, text, sizeof text, 0));
}

TEST(GisSdk, OtherSystemsTravelByTheirEpsgCode) {
    GmProjection lambert93;
    ASSERT_EQ(0,
              GM_LoadProjectionText(
                  "PROJCS[\"RGF93_Lambert_93\",GEOGCS[\"GCS_RGF_1993\",DATUM[\"D_RGF_1993\","
                  "SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],PRIMEM[\"Greenwich\",0.0],"
                  "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Lambert_Conformal_Conic\"],"
                  "PARAMETER[\"False_Easting\",700000.0],PARAMETER[\"False_Northing\",6600000.0],"
                  "PARAMETER[\"Central_Meridian\",3.0],PARAMETER[\"Standard_Parallel_1\",49.0],"
                  "PARAMETER[\"Standard_Parallel_2\",44.0],PARAMETER[\"Latitude_Of_Origin\",46.5],"
                  "UNIT[\"Meter\",1.0]]",
                  &lambert93));
    EXPECT_EQ(GM_PRJ_EPSG, lambert93.mProjSys);
    EXPECT_EQ(2154, GmAttrValue(lambert93, GM_ATTR_EPSG_CODE, 0));
    double xy[2] = {3, 46.5};
    GmProjection rgf93 = GmMakeProjection(GM_PRJ_EPSG, -1, 4);
    rgf93.mAttrList[0] = {GM_ATTR_EPSG_CODE, 4171};
    rgf93.mNumAttrs = 1;
    ASSERT_EQ(0, GM_ProjectPointList(xy, 1, 0, &rgf93, &lambert93));
    EXPECT_NEAR(700000, xy[0], 1e-3);
    EXPECT_NEAR(6600000, xy[1], 1e-3);
}

namespace {

// The one-line ESRI form PROJ itself gives a text.
std::string EsriWktOf(const std::string &wkt) {
    PJ_CONTEXT *ctx = proj_context_create();
    PJ *crs = proj_create(ctx, wkt.c_str());
    const char *const options[] = {"MULTILINE=NO", nullptr};
    const char *esri = crs ? proj_as_wkt(ctx, crs, PJ_WKT1_ESRI, options) : nullptr;
    std::string result = esri ? esri : "";
    proj_destroy(crs);
    proj_context_destroy(ctx);
    return result;
}

// The points converted by PROJ alone, in longitude-latitude / east-north order.
std::vector<double> ProjTransform(const std::string &from, const std::string &to,
                                  std::vector<double> xy) {
    PJ_CONTEXT *ctx = proj_context_create();
    PJ *raw = proj_create_crs_to_crs(ctx, from.c_str(), to.c_str(), nullptr);
    PJ *transform = raw ? proj_normalize_for_visualization(ctx, raw) : nullptr;
    for (size_t i = 0; transform && i + 1 < xy.size(); i += 2) {
        PJ_COORD c = proj_trans(transform, PJ_FWD, proj_coord(xy[i], xy[i + 1], 0, 0));
        xy[i] = c.xy.x;
        xy[i + 1] = c.xy.y;
    }
    proj_destroy(transform);
    proj_destroy(raw);
    proj_context_destroy(ctx);
    return transform ? xy : std::vector<double>{};
}

bool SameRecord(const GmProjection &a, const GmProjection &b) {
    if (a.mProjSys != b.mProjSys || a.mDatum != b.mDatum || a.mUnit != b.mUnit ||
        a.mNumAttrs != b.mNumAttrs)
        return false;
    for (uint32_t i = 0; i < a.mNumAttrs; ++i)
        if (a.mAttrList[i].mAttr != b.mAttrList[i].mAttr ||
            a.mAttrList[i].mValue != b.mAttrList[i].mValue)
            return false;
    return true;
}

} // namespace

TEST(GisSdk, ACustomSystemTravelsByItsWkt) {
    std::string prj = yvd_test::ReadWholeFile(yvd_test::DataPath("latlon/custom_lambert.prj"));
    ASSERT_FALSE(prj.empty());
    GmProjection custom;
    ASSERT_EQ(0, GM_LoadProjectionText(prj, &custom));
    EXPECT_EQ(GM_PRJ_WKT, custom.mProjSys);
    EXPECT_EQ(GM_DATUM_NAD83, custom.mDatum);
    EXPECT_EQ(GM_PRJ_UNIT_US_FEET, custom.mUnit);

    // Saved and loaded again, as a string and as a file, it is the same record.
    char text[3000];
    ASSERT_EQ(0, GM_SaveProjectionToString(&custom, text, sizeof text, 0));
    EXPECT_EQ(EsriWktOf(prj), text);
    GmProjection back;
    ASSERT_EQ(0, GM_LoadProjectionText(text, &back));
    EXPECT_TRUE(SameRecord(custom, back));
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "custom.prj").string();
    ASSERT_EQ(0, GM_SaveProjectionToFile(path.c_str(), &custom, 0));
    ASSERT_EQ(0, GM_LoadProjectionFile(path.c_str(), &back));
    EXPECT_TRUE(SameRecord(custom, back));

    // Points agree with PROJ's own conversion to UTM and to geographic.
    const std::vector<double> points = {1000000, 200000, 2263000.5, 1875000.25};
    const GmProjection utm14 =
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_NAD83, 2, {{GM_ATTR_ZONE, 14}});
    const GmProjection geo = GmMakeProjection(GM_PRJ_GEO, GM_DATUM_NAD83, 4);
    for (auto [target, code] : {std::pair(utm14, "EPSG:26914"), std::pair(geo, "EPSG:4269")}) {
        std::vector<double> expected = ProjTransform(prj, code, points);
        ASSERT_EQ(points.size(), expected.size());
        std::vector<double> xy = points;
        ASSERT_EQ(0, GM_ProjectPointList(xy.data(), 2, 0, &custom, &target)) << code;
        for (size_t i = 0; i < xy.size(); ++i)
            EXPECT_NEAR(expected[i], xy[i], 1e-6 * std::max(1.0, std::fabs(expected[i]))) << code;
        ASSERT_EQ(0, GM_ProjectPointList(xy.data(), 2, 0, &target, &custom)) << code;
        for (size_t i = 0; i < xy.size(); ++i)
            EXPECT_NEAR(points[i], xy[i], 1e-3) << code;
    }
}

TEST(GisSdk, AWktKeyNamesNothingUntilItsTextIsRegistered) {
    // A transverse Mercator no table row or EPSG code describes.
    const std::string tm =
        "PROJCS[\"Local_Grid\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID["
        "\"WGS_1984\",6378137.0,298.257223563]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\","
        "0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\","
        "50000.0],PARAMETER[\"False_Northing\",-4000000.0],PARAMETER[\"Central_Meridian\","
        "-111.55],PARAMETER[\"Scale_Factor\",1.0002],PARAMETER[\"Latitude_Of_Origin\",0.0],"
        "UNIT[\"Meter\",1.0]]";
    GmProjection named = GmMakeProjection(GM_PRJ_WKT, GM_DATUM_WGS_84, 2);
    zyl::latlon::AddWktKeyAttrs(named, zyl::latlon::WktContentKey(EsriWktOf(tm)));

    double xy[2] = {-111.5, 40.5};
    EXPECT_NE(0, GM_ProjectPointList(xy, 1, 0, &kGeoWgs84, &named));
    char text[3000];
    EXPECT_NE(0, GM_SaveProjectionToString(&named, text, sizeof text, 0));
    PJ_CONTEXT *ctx = proj_context_create();
    EXPECT_FALSE(zyl::latlon::CreateCrsOfRecord(ctx, named));
    proj_context_destroy(ctx);

    GmProjection loaded;
    ASSERT_EQ(0, GM_LoadProjectionText(tm, &loaded));
    EXPECT_TRUE(SameRecord(named, loaded));
    ASSERT_EQ(0, GM_ProjectPointList(xy, 1, 0, &kGeoWgs84, &named));
    std::vector<double> expected = ProjTransform("EPSG:4326", tm, {-111.5, 40.5});
    ASSERT_EQ(2u, expected.size());
    EXPECT_NEAR(expected[0], xy[0], 1e-6);
    EXPECT_NEAR(expected[1], xy[1], 1e-6);
}

TEST(GisSdk, ASystemWhoseKeyHoldsAnotherTextIsRefused) {
    const std::string tm =
        "PROJCS[\"Colliding_Grid\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID["
        "\"WGS_1984\",6378137.0,298.257223563]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\","
        "0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\","
        "70000.0],PARAMETER[\"False_Northing\",0.0],PARAMETER[\"Central_Meridian\",12.25],"
        "PARAMETER[\"Scale_Factor\",0.9999],PARAMETER[\"Latitude_Of_Origin\",0.0],"
        "UNIT[\"Meter\",1.0]]";
    ASSERT_TRUE(zyl::latlon::RegisterWktSystem(zyl::latlon::WktContentKey(EsriWktOf(tm)),
                                               {"GEOGCS[\"Squatter\"]", "Squatter", ""}));
    GmProjection untouched = yvd_test::kUtm12;
    EXPECT_NE(0, GM_LoadProjectionText(tm, &untouched));
    EXPECT_TRUE(SameRecord(yvd_test::kUtm12, untouched));
}

TEST(GisSdk, ATransverseMercatorWithoutCentralMeridianIsNoUtmZone) {
    // UTM's other parameters on NAD 83, but no central meridian.
    const std::string wkt =
        "PROJCS[\"NAD_1983_TM\",GEOGCS[\"GCS_North_American_1983\",DATUM[\"D_North_American_"
        "1983\",SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],PRIMEM[\"Greenwich\",0.0],UNIT["
        "\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_"
        "Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],PARAMETER[\"Scale_Factor\",0.9996],"
        "PARAMETER[\"Latitude_Of_Origin\",0.0],UNIT[\"Meter\",1.0]]";
    yvd_test::ExpectFuzzRegression("projection", "nad83-tm-without-central-meridian", wkt);
    GmProjection loaded;
    ASSERT_EQ(0, GM_LoadProjectionText(wkt, &loaded));
    EXPECT_EQ(GM_PRJ_WKT, loaded.mProjSys);
    EXPECT_EQ(GM_DATUM_NAD83, loaded.mDatum);
    EXPECT_EQ(GM_PRJ_UNIT_METERS, loaded.mUnit);
    yvd_test::ScratchFolder folder;
    const std::string path = folder.Write("tm.prj", wkt).string();
    GmProjection fromFile;
    ASSERT_EQ(0, GM_LoadProjectionFile(path.c_str(), &fromFile));
    EXPECT_TRUE(SameRecord(loaded, fromFile));
    const GmProjection geoNad83 = GmMakeProjection(GM_PRJ_GEO, GM_DATUM_NAD83, 4);
    double xy[2] = {3, 0};
    EXPECT_EQ(0, GM_ProjectPointList(xy, 1, 0, &geoNad83, &loaded));
}

// A projection file that cannot be written whole keeps the projection it had.
TEST(GisSdk, AFailedProjectionSaveKeepsTheOldFile) {
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "a.prj").string();
    ASSERT_EQ(0, GM_SaveProjectionToFile(path.c_str(), &kGeoWgs84, 0));
    const std::string before = yvd_test::ReadWholeFile(path);
    const yvd_test::ChildResult result = yvd_test::RunInChild(
        [] {
            // Files may grow to a few bytes only, as on a disk that is full.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{16, 16};
            return ::setrlimit(RLIMIT_FSIZE, &small) == 0 ? std::string()
                                                          : std::string("no file size limit");
        },
        [&path]() -> std::string {
            return GM_SaveProjectionToFile(path.c_str(), &yvd_test::kUtm12, 0) != 0
                       ? std::string()
                       : std::string("the save was reported as done");
        });
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(yvd_test::ReadWholeFile(path), before);
}
