#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/mifmid/MifmidProjections.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const std::string kUtmClause =
    "Earth Projection 8, 104, \"m\", 177, 0, 0.9996, 500000, 10000000 Bounds (-7745844.29597, "
    "2035.05676326) (8745844.29597, 19997964.9432)";
const std::string kNonEarthClause = "NonEarth Units \"m\" Bounds(304662.100000, 4385621.500000) "
                                    "(305692.100000, 4386581.500000)";
const std::string kUtmResult = "Earth Projection 8, 104, \"m\", 177, 0, 0.9996, 500000, 10000000 "
                               "Bounds (-7745844.29, 2035.0567) (8745844.29, 19997964.94)";

GmProjection Utm60South() {
    return GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS,
                            {{GM_ATTR_ZONE, -60.0}});
}

zyl::LaCoordinateSystem Local(int16_t a_unit) {
    zyl::LaCoordinateSystem system;
    system.SetLocal(a_unit);
    return system;
}

TEST(MifmidProjections, EarthClauseGivesTheEngineRecordAndNonEarthNone) {
    const zyl::MifmidProjections projections;
    GmProjection record;
    ASSERT_TRUE(projections.MifStringToProjection(kUtmClause, record));
    EXPECT_EQ(record.mProjSys, GM_PRJ_UTM);
    EXPECT_EQ(record.mDatum, GM_DATUM_WGS_84);
    EXPECT_DOUBLE_EQ(GmAttrValue(record, GM_ATTR_ZONE, 0.0), -60.0);

    GmProjection untouched =
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 12.0}});
    EXPECT_FALSE(projections.MifStringToProjection(kNonEarthClause, untouched));
    EXPECT_FALSE(projections.MifStringToProjection("no clause at all", untouched));
    EXPECT_DOUBLE_EQ(GmAttrValue(untouched, GM_ATTR_ZONE, 0.0), 12.0);
}

TEST(MifmidProjections, ClausesToCoordinateSystems) {
    const zyl::MifmidProjections projections;
    zyl::LaCoordinateSystem global;
    ASSERT_TRUE(projections.MifStringToCoordSys(kUtmClause, global));
    EXPECT_TRUE(global.IsGlobalProjection());
    GmProjection record;
    global.GetProjection(record);
    EXPECT_EQ(record.mProjSys, GM_PRJ_UTM);
    EXPECT_EQ(record.mDatum, GM_DATUM_WGS_84);

    struct Case {
        std::string clause;
        int16_t unit;
    };
    const Case cases[] = {
        {kNonEarthClause, GM_PRJ_UNIT_METERS},
        {"NonEarth Units \"ft\" Bounds(304662.1, 4385621.5) (305692.1, 4386581.5)",
         GM_PRJ_UNIT_US_FEET},
        {"NonEarth Bounds(0, 0) (1, 1)", GM_PRJ_UNIT_METERS},
        {"NonEarth Units \"m", GM_PRJ_UNIT_US_FEET},
        {"NonEarth Units ", GM_PRJ_UNIT_US_FEET},
    };
    for (const Case &c : cases) {
        zyl::LaCoordinateSystem system;
        ASSERT_TRUE(projections.MifStringToCoordSys(c.clause, system)) << c.clause;
        EXPECT_TRUE(system.GetProjected()) << c.clause;
        EXPECT_FALSE(system.IsGlobalProjection()) << c.clause;
        EXPECT_EQ(system.HorizUnits(), c.unit) << c.clause;
        EXPECT_EQ(system.VertUnits(), c.unit) << c.clause;
    }

    zyl::LaCoordinateSystem unchanged = Local(GM_PRJ_UNIT_US_FEET);
    EXPECT_FALSE(projections.MifStringToCoordSys("Nonsense Units \"m\"", unchanged));
    EXPECT_EQ(unchanged, Local(GM_PRJ_UNIT_US_FEET));
}

TEST(MifmidProjections, CoordinateSystemsToClauses) {
    const zyl::MifmidProjections projections;
    const zyl::Pt2<double> low(-7745844.29, 2035.0567), high(8745844.29, 19997964.94);
    std::string clause = "old";
    ASSERT_TRUE(projections.ProjectionToMifString(Utm60South(), low, high, clause));
    EXPECT_EQ(clause, kUtmResult);

    zyl::LaCoordinateSystem global;
    global.SetProjection(Utm60South());
    ASSERT_TRUE(projections.CoordSysToMifString(global, low, high, clause));
    EXPECT_EQ(clause, kUtmResult);

    const zyl::Pt2<double> small(-10, -10), large(10, 10);
    ASSERT_TRUE(projections.CoordSysToMifString(Local(GM_PRJ_UNIT_METERS), small, large, clause));
    EXPECT_EQ(clause, "NonEarth Units \"m\" Bounds(-10.0, -10.0) (10.0, 10.0)");
    ASSERT_TRUE(projections.CoordSysToMifString(Local(GM_PRJ_UNIT_US_FEET), small, large, clause));
    EXPECT_EQ(clause, "NonEarth Units \"ft\" Bounds(-10.0, -10.0) (10.0, 10.0)");
}

TEST(MifmidProjections, LocalUnitsSurviveTheRoundTripOnlyForMetresAndUsFeet) {
    const zyl::MifmidProjections projections;
    struct Case {
        int16_t unit;
        int16_t back;
    };
    const Case cases[] = {{GM_PRJ_UNIT_METERS, GM_PRJ_UNIT_METERS},
                          {GM_PRJ_UNIT_US_FEET, GM_PRJ_UNIT_US_FEET},
                          {LA_UNIT_INTL_FEET, GM_PRJ_UNIT_US_FEET}};
    for (const Case &c : cases) {
        std::string clause;
        ASSERT_TRUE(projections.CoordSysToMifString(Local(c.unit), {0, 0}, {1, 1}, clause));
        zyl::LaCoordinateSystem back;
        ASSERT_TRUE(projections.MifStringToCoordSys(clause, back));
        EXPECT_EQ(back.HorizUnits(), c.back) << clause;
    }
}

TEST(MifmidProjections, CoordSysFromLineFindsTheKeywordAnywhere) {
    const zyl::MifmidProjections projections;
    std::string clause = "kept";
    EXPECT_FALSE(projections.CoordSysFromLine("coordsys Earth", clause));
    EXPECT_FALSE(projections.CoordSysFromLine("CoordSysEarth", clause));
    EXPECT_EQ(clause, "kept");
    EXPECT_TRUE(projections.CoordSysFromLine("  x CoordSys Earth Projection 1, 104", clause));
    EXPECT_EQ(clause, "Earth Projection 1, 104");
}

TEST(MifmidProjections, WriteMifReplacesOnlyTheFirstCoordSysLine) {
    const yvd_test::ScratchFolder folder;
    const std::string head = "Version 300\nCharset \"WindowsLatin1\"\nDelimiter \",\"\n";
    const std::string tail = "Columns 1\n  Id Integer\nData\n\nPoint 1.5 2.5\n";
    const auto source = folder.Write("a.mif", head +
                                                  "  CoordSys NonEarth Units \"ft\" Bounds(0, "
                                                  "0) (1, 1)\n" +
                                                  tail + "CoordSys NonEarth Units \"ft\"\n");
    folder.Write("a.mid", "7\n");
    const zyl::MifmidProjections projections;
    zyl::LaCoordinateSystem global;
    global.SetProjection(Utm60South());
    const zyl::Pt2<double> low(-7745844.29, 2035.0567), high(8745844.29, 19997964.94);
    const std::string target = (folder.Path() / "b.mif").string();
    ASSERT_EQ(projections.WriteMifWithCoordSys(source.string(), target, global, low, high), 0);
    EXPECT_EQ(yvd_test::ReadWholeFile(target),
              head + "CoordSys " + kUtmResult + "\n" + tail + "CoordSys NonEarth Units \"ft\"\n");

    // The source may be the target.
    ASSERT_EQ(projections.WriteMifWithCoordSys(source.string(), source.string(),
                                               Local(GM_PRJ_UNIT_METERS), {0, 0}, {1, 1}),
              0);
    EXPECT_NE(yvd_test::ReadWholeFile(source).find(
                  "\nCoordSys NonEarth Units \"m\" Bounds(0.0, 0.0) (1.0, 1.0)\n"),
              std::string::npos);

    const auto plain = folder.Write("plain.mif", head + tail);
    const std::string copy = (folder.Path() / "copy.mif").string();
    EXPECT_EQ(projections.WriteMifWithCoordSys(plain.string(), copy, global, low, high), 7);
    EXPECT_EQ(yvd_test::ReadWholeFile(copy), head + tail);
    EXPECT_EQ(projections.WriteMifWithCoordSys((folder.Path() / "none.mif").string(), copy, global,
                                               low, high),
              7);
}

TEST(MifmidProjections, NoClauseWritesNothing) {
    const yvd_test::ScratchFolder folder;
    const auto source = folder.Write("a.mif", "Version 300\nCoordSys NonEarth\nData\n");
    zyl::LaCoordinateSystem broken;
    broken.SetProjection(
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 99.0}}));
    const std::string target = (folder.Path() / "b.mif").string();
    EXPECT_EQ(zyl::MifmidProjections().WriteMifWithCoordSys(source.string(), target, broken, {0, 0},
                                                            {1, 1}),
              7);
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(MifmidProjections, OgrinfoReadsTheRewrittenSystem) {
    const yvd_test::ScratchFolder folder;
    const auto source = folder.Write(
        "a.mif", "Version 300\nCharset \"WindowsLatin1\"\nDelimiter \",\"\nCoordSys NonEarth Units "
                 "\"m\" Bounds(0, 0) (1000000, 10000000)\nColumns 1\n  Id Integer\nData\n\nPoint "
                 "500000 5000000\n");
    folder.Write("a.mid", "7\n");
    zyl::LaCoordinateSystem global;
    global.SetProjection(Utm60South());
    const std::filesystem::path target = folder.Path() / "b.mif";
    std::filesystem::copy_file(folder.Path() / "a.mid", folder.Path() / "b.mid");
    ASSERT_EQ(zyl::MifmidProjections().WriteMifWithCoordSys(
                  source.string(), target.string(), global, {0, 1000000}, {1000000, 10000000}),
              0);
    const std::string info =
        yvd_test::RunTool({"ogrinfo", "-ro", "-al", "-so", target.string()}).output;
    EXPECT_NE(info.find("Transverse Mercator"), std::string::npos) << info;
    EXPECT_NE(info.find("177"), std::string::npos) << info;
    EXPECT_NE(info.find("10000000"), std::string::npos) << info;
    EXPECT_NE(info.find("Feature Count: 1"), std::string::npos) << info;
}

} // namespace
