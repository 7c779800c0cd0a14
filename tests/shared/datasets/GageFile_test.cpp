#include "shared/datasets/GageFile.h"

#include "shared/datasets/Gages.h"
#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class GageFile : public ::testing::Test {
  protected:
    void SetUp() override { gaGages() = GageState{}; }
    void TearDown() override { gaGages() = GageState{}; }

    int Read(const std::string &cards) {
        std::istringstream stream(cards);
        return gaReadGageData(stream);
    }

    yvd_test::ScratchFolder folder;
};

} // namespace

TEST_F(GageFile, CardsInAnyCaseFillTheGageAndItsCurves) {
    yvd_test::CapturedMessages messages;
    ASSERT_EQ(Read("begGag\r\n"
                   "nam   upper weir  \r\n"
                   "LOC 1.5 2.5 3.5\n"
                   "Dir 1 0 0\n"
                   "COL 257 2 3\n"
                   "SCA 3 depth\n"
                   "0 1 1 2 2 3\n"
                   "vec 2 flow speed \n"
                   "0 3 4 0\n"
                   "1 0 0 1\n"
                   "XYZ more text\n"
                   "ENDGAG\n"),
              0);
    ASSERT_EQ(gaGetGageCount(), 1);
    const gagerec &gage = gaGages().gages.front();
    EXPECT_EQ(gage.name, "upper weir");
    EXPECT_EQ(gage.location, Pt3d(1.5, 2.5, 3.5));
    EXPECT_EQ(gage.direction, Pt3d(1, 0, 0));
    EXPECT_EQ(int(gage.color.r), 1);
    EXPECT_EQ(int(gage.color.g), 2);
    EXPECT_EQ(int(gage.color.b), 3);

    ASSERT_EQ(gage.curves.size(), 2u);
    const gagecurve &vectors = gage.curves.front();
    EXPECT_EQ(vectors.name, "flow speed");
    EXPECT_EQ(vectors.count, 2);
    EXPECT_EQ(vectors.vectors, (std::vector<Pt3d>{{3, 4, 0}, {0, 0, 1}}));
    EXPECT_EQ(vectors.minimum, 1);
    EXPECT_EQ(vectors.maximum, 5);
    const gagecurve &scalars = gage.curves.back();
    EXPECT_EQ(scalars.name, "depth");
    EXPECT_EQ(scalars.count, 3);
    EXPECT_EQ(scalars.times, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(scalars.values, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(scalars.minimum, 1);
    EXPECT_EQ(scalars.maximum, 3);
    ASSERT_NE(scalars.group, nullptr);
    EXPECT_EQ(scalars.group->name, "depth");
    EXPECT_EQ(scalars.group->dataset, nullptr);

    EXPECT_EQ(messages.shown,
              (std::vector<std::pair<int, std::string>>{{2, "Unknown command xyz in gage file"}}));
}

TEST_F(GageFile, CardsOutsideAGageAreIgnoredWithAWarning) {
    yvd_test::CapturedMessages messages;
    ASSERT_EQ(Read("NAM stray\n"
                   "SCA 2 stray\n"
                   "0 1\n"
                   "1 2\n"
                   "BEGGAG\n"
                   "NAM kept\n"
                   "ENDGAG\n"
                   "LOC 9 9 9\n"),
              0);
    ASSERT_EQ(gaGetGageCount(), 1);
    EXPECT_EQ(gaGages().gages.front().name, "kept");
    EXPECT_EQ(gaGages().gages.front().location, Pt3d(2, 2, 0));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Unknown command nam in gage file",
                                                          "Unknown command sca in gage file",
                                                          "Unknown command loc in gage file"}));
}

TEST_F(GageFile, ACurveCutShortByTheEndOfTheFileIsReportedAndKeepsWhatWasRead) {
    yvd_test::CapturedMessages messages;
    EXPECT_EQ(Read("BEGGAG\nSCA 1000000000 depth\n0 1\n1 2\n3"), 1);
    ASSERT_EQ(gaGetGageCount(), 1);
    const gagecurve &curve = gaGages().gages.front().curves.front();
    EXPECT_EQ(curve.count, 2);
    EXPECT_EQ(curve.values, (std::vector<double>{1, 2}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, 3);
}

TEST_F(GageFile, AWrittenFileReadsBackInReverseOrderWithLongNames) {
    gagerec *first = gaCreateGage();
    first->name = std::string(1024, 'n');
    first->location = Pt3d(10.25, -3.5, 7);
    first->color = {9, 8, 7, 255};
    gagecurve *curve = gaiCreateGageCurve(*first);
    curve->name = std::string(1000, 'g');
    curve->times = {0, 0.125};
    curve->values = {1.0 / 3.0, 2.5};
    gagecurve *vectors = gaiCreateGageCurve(*first);
    vectors->name = "velocity";
    vectors->times = {0};
    vectors->vectors = {{1, 2, 3}};
    gaiCreateGageCurve(*first); // neither values nor vectors: not written
    gagerec *second = gaCreateGage();
    second->direction = Pt3d(0, 0, 1);
    const auto path = (folder.Path() / "two.gag").string();
    ASSERT_TRUE(gaExportGageFile(path));

    gaGages() = GageState{};
    ASSERT_TRUE(gaImportGageFile(path));
    ASSERT_EQ(gaGetGageCount(), 2);
    const gagerec &readFirst = gaGages().gages.front();
    const gagerec &readSecond = gaGages().gages.back();
    EXPECT_EQ(readFirst.name, std::string(1024, 'n'));
    EXPECT_EQ(readFirst.location, Pt3d(10.25, -3.5, 7));
    EXPECT_EQ(readFirst.color, (zyl::Color4{9, 8, 7, 0}));
    EXPECT_EQ(readSecond.name, "new gage2");
    EXPECT_EQ(readSecond.direction, Pt3d(0, 0, 1));
    ASSERT_EQ(readFirst.curves.size(), 2u);
    // Curves are written in their order and prepended when read.
    const gagecurve &readCurve = readFirst.curves.front();
    EXPECT_EQ(readCurve.name, std::string(1000, 'g'));
    EXPECT_EQ(readCurve.times, (std::vector<double>{0, 0.125}));
    EXPECT_DOUBLE_EQ(readCurve.values[0], 1.0 / 3.0);
    EXPECT_EQ(readFirst.curves.back().vectors, (std::vector<Pt3d>{{1, 2, 3}}));
}

TEST_F(GageFile, ImportRefusesMissingFilesAndOtherWords) {
    const struct {
        const char *contents;
        const char *message;
    } cases[] = {
        {nullptr, "Error: the file %s doesn't exist"},
        {"GAGES\nBEGGAG\n", "This file is not a gage file"},
        {"", "This file is not a gage file"},
    };
    for (const auto &c : cases) {
        gaGages() = GageState{};
        const std::string path = (folder.Path() / "import.gag").string();
        std::filesystem::remove(path);
        if (c.contents)
            folder.Write("import.gag", c.contents);
        yvd_test::CapturedMessages messages;
        EXPECT_FALSE(gaImportGageFile(path));
        std::string expected = c.message;
        if (const auto at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, path);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{expected});
        EXPECT_EQ(gaGetGageCount(), 0);
    }
    folder.Write("mixed.gag", "gAgE\nBEGGAG\n");
    EXPECT_TRUE(gaImportGageFile((folder.Path() / "mixed.gag").string()));
    EXPECT_EQ(gaGetGageCount(), 1);
}

TEST_F(GageFile, ExportToAnUnwritablePlaceIsReported) {
    yvd_test::CapturedMessages messages;
    EXPECT_FALSE(gaExportGageFile((folder.Path() / "missing" / "x.gag").string()));
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{"Error: Could not open the file for writing.  Check permission."});
}
