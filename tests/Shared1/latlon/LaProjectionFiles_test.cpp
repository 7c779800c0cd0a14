#include "Shared1/latlon/LaProjectionFiles.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaUnits.h"
#include "shared/general/gen_messages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string kAlabamaEast =
    "PROJCS[\"NAD_1983_StatePlane_Alabama_East_FIPS_0101_Feet\",GEOGCS[\"GCS_North_American_"
    "1983\",DATUM[\"D_North_American_1983\",SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],"
    "PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_"
    "Mercator\"],PARAMETER[\"False_Easting\",656166.6666666665],PARAMETER[\"False_Northing\","
    "0.0],PARAMETER[\"Central_Meridian\",-85.83333333333333],PARAMETER[\"Scale_Factor\","
    "0.99996],PARAMETER[\"Latitude_Of_Origin\",30.5],UNIT[\"Foot_US\",0.3048006096012192]]";

struct ReadCase {
    std::string tail;
    bool found;
    int32_t datum;
    int16_t units;
};

class ProjectionFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::LaCoordinateSystem local;
        local.SetLocal(GM_PRJ_UNIT_METERS);
        LaGetLatlon().SetCurrentCoordSys(local);
        zyl::LaDisplayProjectionChosen = false;
        gnGetMessageHooks().showMessage = [this](int kind, const std::string &text) {
            messages.push_back(std::to_string(kind) + " " + text);
        };
    }
    void TearDown() override {
        gnGetMessageHooks().showMessage = nullptr;
        zyl::LaGetProjectionFileHooks() = {};
        SetUp();
        gnGetMessageHooks().showMessage = nullptr;
    }
    std::vector<std::string> messages;
    yvd_test::ScratchFolder folder;
};

} // namespace

TEST(VerticalPart, WrittenText) {
    std::ostringstream out;
    iAppendVerticalProjection(1, 2, out);
    EXPECT_EQ(",VERTCS[\"NGVD_1929\",VDATUM[\"National_Geodetic_Vertical_Datum_1929\"],"
              "PARAMETER[\"Direction\",1.0],UNIT[\"Meter\",1.0]]\n",
              out.str());
    std::ostringstream feet;
    iAppendVerticalProjection(2, 1, feet);
    EXPECT_EQ(",VERTCS[\"NAVD_1988\",VDATUM[\"North_American_Vertical_Datum_1988\"],"
              "PARAMETER[\"Direction\",1.0],UNIT[\"Foot_US\",0.30480060960121924]]\n",
              feet.str());
}

TEST(VerticalPart, ReadTexts) {
    const ReadCase cases[] = {
        {"", false, 0, -1},
        {",VERTCS[\"\",DATUM[\"National Geodetic Vertical Datum 1929\",2005],UNIT[\"Meter\",1]]\n",
         true, LAVERT_NGVD29, GM_PRJ_UNIT_METERS},
        {",VERT_CS[\"x\",VERT_DATUM[\"North_American_Vertical_Datum_1988\",2005],"
         "UNIT[\"Foot (International)\",0.3048]]",
         true, LAVERT_NAVD88, LA_UNIT_INTL_FEET},
        {",VERTCS[\"x\",VDATUM[\"Other\"],UNIT[\"Yard\",0.9144]]", true, LAVERT_NOVERT, -1},
        {",VERTCS[\"x\",VDATUM[\"Local\"],UNIT[\"Inch\",0.0254]]", true, LAVERT_NOVERT,
         LA_UNIT_INCHES},
        {",VERTCS[\"x\"]", false, 0, -1},
    };
    for (const ReadCase &c : cases) {
        std::istringstream in(kAlabamaEast + c.tail);
        int32_t datum = 0;
        int16_t units = -1;
        EXPECT_EQ(c.found, iReadVerticalProjection(in, datum, units)) << c.tail;
        EXPECT_EQ(c.datum, datum) << c.tail;
        EXPECT_EQ(c.units, units) << c.tail;
    }
}

TEST_F(ProjectionFilesTest, AppendingKeepsTheWholeTextAndNeverDoubles) {
    const std::string multiLine = "PROJCS[\"a\",\nGEOGCS[\"b\"]]\r\n";
    auto path = folder.Write("a.prj", multiLine).string();
    ASSERT_TRUE(zyl::LaAppendVerticalToPrjFile(1, 2, path));
    ASSERT_TRUE(zyl::LaAppendVerticalToPrjFile(2, 1, path));
    std::ostringstream tail;
    iAppendVerticalProjection(2, 1, tail);
    EXPECT_EQ("PROJCS[\"a\",\nGEOGCS[\"b\"]]" + tail.str(), yvd_test::ReadWholeFile(path));
    EXPECT_FALSE(zyl::LaAppendVerticalToPrjFile(1, 2, (folder.Path() / "none.prj").string()));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none.prj"));
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder.Path()),
                               std::filesystem::directory_iterator()));
}

TEST_F(ProjectionFilesTest, SavedFilesReadBackWithTheirVerticalPart) {
    zyl::LaCoordinateSystem alabama;
    ASSERT_TRUE(alabama.SetProjectionFromWKT(kAlabamaEast));
    alabama.SetVertDatum(LAVERT_NAVD88);
    alabama.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    std::string data = (folder.Path() / "tin.tin").string();
    ASSERT_TRUE(alabama.SaveProjectionFile((folder.Path() / "tin.prj").string()));
    std::string written = yvd_test::ReadWholeFile(folder.Path() / "tin.prj");
    EXPECT_NE(std::string::npos, written.find(",VERTCS[\"NAVD_1988\""));
    EXPECT_EQ(written.find('\n'), written.size() - 1);

    zyl::LaCoordinateSystem read;
    ASSERT_TRUE(read.ReadProjectionFile(data));
    EXPECT_TRUE(read == alabama);

    folder.Write("local.prj",
                 "LOCAL_CS[\"Local\"],VERTCS[\"x\",VDATUM[\"Local\"],UNIT[\"Foot\",1]]");
    zyl::LaCoordinateSystem local;
    local.SetLocal(2);
    ASSERT_TRUE(local.ReadProjectionFile((folder.Path() / "local.dat").string()));
    EXPECT_FALSE(local.GetProjected());

    zyl::LaCoordinateSystem missing;
    EXPECT_FALSE(missing.ReadProjectionFile((folder.Path() / "nothing.dat").string()));
    EXPECT_FALSE(missing.ReadProjectionFile(""));
    folder.Write("broken.prj", "PROJCS[nonsense");
    EXPECT_FALSE(missing.ReadProjectionFile((folder.Path() / "broken.dat").string()));
    EXPECT_FALSE(missing.GetProjected());
}

TEST_F(ProjectionFilesTest, FirstGlobalFileSetsAnUnchosenLocalDisplay) {
    zyl::LaCoordinateSystem utm = zyl::csUTM();
    utm.SaveProjectionFile((folder.Path() / "one.prj").string());
    zyl::csGeo().SaveProjectionFile((folder.Path() / "two.prj").string());
    zyl::LaCoordinateSystem first, second;
    first.CheckCompatibleWithCurrent(false, (folder.Path() / "one.dat").string(), true);
    EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys().IsGlobalProjection());
    EXPECT_FALSE(zyl::LaLatlon::CurrentCoordSys().IsGeographic());
    second.CheckCompatibleWithCurrent(false, (folder.Path() / "two.dat").string(), true);
    EXPECT_FALSE(zyl::LaLatlon::CurrentCoordSys().IsGeographic());
    EXPECT_TRUE(messages.empty());

    // A chosen local display: a global object asks for a global display.
    zyl::LaCoordinateSystem local;
    local.SetLocal(2);
    LaGetLatlon().SetCurrentCoordSys(local);
    zyl::LaDisplayProjectionChosen = true;
    zyl::LaGetProjectionFileHooks().currentProjectionDialog = [](zyl::LaCoordinateSystem &) {};
    zyl::LaCoordinateSystem third;
    third.CheckCompatibleWithCurrent(false, "two.dat", false);
    EXPECT_TRUE(messages.empty()); // third is unset: nothing to do
    second.CheckCompatibleWithCurrent(false, "two.dat", false);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u, messages[0].find("2 The global projection of the object being created/edited "
                                   "is incompatible with the local display projection."));
    EXPECT_NE(std::string::npos, messages[0].find("\nObject from File: two.dat"));
    EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys().IsGeographic());
}

TEST_F(ProjectionFilesTest, EditingAsksToSwitchTheDisplay) {
    struct Callbacks : zyl::LaCallbacks {
        bool inUse = false;
        bool HasData() override { return inUse; }
        bool DisplayProjectionInUse() override { return inUse; }
        bool ThirdQuery() override { return true; }
        bool ProjectHasNoData() override { return !inUse; }
        bool AppendVerticalToPrj() override { return true; }
    };
    auto callbacks = std::make_shared<Callbacks>();
    zyl::LaGetCallbacks(callbacks, false);
    struct Holder : zyl::LaICoordSys {};
    auto holder = std::make_shared<Holder>();
    EXPECT_TRUE(zyl::LaCoordinateSystem::CanEditWithDisplay(holder, true));
    EXPECT_TRUE(zyl::LaCoordinateSystem::CanEditWithDisplay(nullptr, true));

    holder->ChangeCoordSys(zyl::csUTM());
    std::string asked;
    zyl::LaGetProjectionFileHooks().askYesNo = [&](const std::string &question) {
        asked = question;
        return true;
    };
    // A global object and a local display no data uses: the switch is offered.
    EXPECT_FALSE(zyl::LaCoordinateSystem::CanEditWithDisplay(holder, true));
    EXPECT_EQ(0u, asked.find("Editing requires the display projection to match"));
    EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys() == zyl::csUTM());
    EXPECT_TRUE(zyl::LaCoordinateSystem::CanEditWithDisplay(holder, true));

    // A local object under a global display that data uses: refused.
    callbacks->inUse = true;
    zyl::LaCoordinateSystem local;
    local.SetLocal(2);
    holder->ChangeCoordSys(local);
    EXPECT_FALSE(zyl::LaCoordinateSystem::CanEditWithDisplay(holder, true));
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u, messages[0].find("2 This edit cannot be performed"));
    zyl::LaGetCallbacks(nullptr, true);
}
