#include "shared/image/WorldFiles.h"

#include "Shared1/dataio/ioexception.h"
#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using zyl::Image2::RegistrationPoints;

std::vector<double> WorldFileValues(const std::filesystem::path &path) {
    std::istringstream text(yvd_test::ReadWholeFile(path));
    std::vector<double> values;
    for (double value; text >> value;)
        values.push_back(value);
    return values;
}

void ExpectValuesNear(const std::vector<double> &actual, const std::vector<double> &expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "line " << i + 1;
}

TEST(WorldFiles, AWorldFileReadsAsThreePointsAndWritesBackTheSameLines) {
    yvd_test::ScratchFolder folder;
    const auto path = folder.Write("photo.tfw", "2\n0\r\n0\n-2\n100\n200\n");
    RegistrationPoints points;
    ASSERT_TRUE(zyl::Image2::ReadWorldFile(path.string(), points, 100, 50));
    EXPECT_EQ(points.type, 2);
    EXPECT_EQ((std::vector<double>{double(points.pt1Col), double(points.pt1Row), points.pt1X,
                                   points.pt1Y, double(points.pt2Col), double(points.pt2Row),
                                   points.pt2X, points.pt2Y, double(points.pt3Col),
                                   double(points.pt3Row), points.pt3X, points.pt3Y}),
              (std::vector<double>{10, 5, 119, 191, 10, 45, 119, 111, 90, 45, 279, 111}));

    const auto written = folder.Path() / "photo.wld";
    ASSERT_TRUE(zyl::Image2::WriteWorldFile(written.string(), 100, 50, points, 1));
    ExpectValuesNear(WorldFileValues(written), {2, 0, 0, -2, 100, 200});
}

TEST(WorldFiles, TwoPointsGiveScaleAndRotationAndOtherTypesZeros) {
    yvd_test::ScratchFolder folder;
    const auto path = (folder.Path() / "a.wld").string();
    RegistrationPoints points;
    points.pt2Col = 10;
    points.pt2Y = 10;
    points.type = 0;
    ASSERT_TRUE(zyl::Image2::WriteWorldFile(path, 100, 50, points, 1));
    ExpectValuesNear(WorldFileValues(path), {0, 1, 1, 0, 0, 0});

    points.type = 5;
    ASSERT_TRUE(zyl::Image2::WriteWorldFile(path, 100, 50, points, 1));
    EXPECT_EQ(WorldFileValues(path), (std::vector<double>(6, 0.0)));
}

TEST(WorldFiles, NoFileIsWrittenWithoutAPlacementOrAPlaceToWrite) {
    yvd_test::ScratchFolder folder;
    yvd_test::CapturedMessages messages;
    RegistrationPoints coincident;
    coincident.pt1X = 5;
    coincident.pt2X = 8;
    coincident.type = 1;
    const auto path = folder.Path() / "same.wld";
    EXPECT_FALSE(zyl::Image2::WriteWorldFile(path.string(), 10, 10, coincident, 1));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(zyl::Image2::WriteWorldFile((folder.Path() / "none" / "a.wld").string(), 10, 10,
                                             RegistrationPoints{}, 1));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Unable to write world file.",
                                                          "Unable to write world file."}));
}

TEST(WorldFiles, AShortWorldFileIsRefusedWithAWarning) {
    yvd_test::ScratchFolder folder;
    yvd_test::CapturedMessages messages;
    RegistrationPoints points;
    points.pt1X = 7;
    const auto path = folder.Write("short.tfw", "1\n0\n0\n-1\n5\n");
    EXPECT_FALSE(zyl::Image2::ReadWorldFile(path.string(), points, 10, 10));
    EXPECT_FALSE(
        zyl::Image2::ReadWorldFile((folder.Path() / "missing.tfw").string(), points, 10, 10));
    EXPECT_EQ(points.pt1X, 7);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error reading world file."}));
}

TEST(WorldFiles, TheFirstUsableCompanionIsFound) {
    yvd_test::ScratchFolder folder;
    const std::string image = (folder.Path() / "map.tif").string();
    folder.Write("map.tif", "II*");
    std::string world = "stale";
    EXPECT_EQ(zyl::Image2::FindWorldFile(image, world), -1);
    EXPECT_EQ(world, "");

    folder.Write("map.tfw", "1\n0\n0\n-1\n5\n");
    folder.Write("map.pgw", "1\n0\n0\n-1\n5\n6\n");
    EXPECT_EQ(zyl::Image2::FindWorldFile(image, world), 10) << "a five-line .tfw is skipped";
    EXPECT_EQ(world, (folder.Path() / "map.pgw").string());

    folder.Write("map.tfw", "1\n0\n0\n-1\n5\n6\n");
    EXPECT_EQ(zyl::Image2::FindWorldFile(image, world), 2);
    folder.Write("map.wld", "1\n0\n0\n-1\n5\n6\n");
    EXPECT_EQ(zyl::Image2::FindWorldFile(image, world), 0);
    EXPECT_EQ(world, (folder.Path() / "map.wld").string());
}

TEST(WorldFiles, ARegistrationFileNamesItsImageAndItsPointsCountFromTheBottom) {
    yvd_test::ScratchFolder folder;
    folder.Write("scan.jpg", "jpeg");
    folder.Write("scan.img", "  IMAGE \nJPEG \"other/scan.jpg\"\nIMREGPTS\nPT1 1, 2, 10.5, 20\n"
                             "PT2\t3 4 30 40\nEND\nPT3 5 6 50 60\n");
    std::string path = (folder.Path() / "scan.img").string();
    RegistrationPoints points;
    ASSERT_TRUE(zyl::Image2::ReadRegistrationFile(path, points, 100));
    EXPECT_EQ(path, (folder.Path() / "scan.jpg").string()) << "found by its bare name";
    EXPECT_EQ(points.type, 1) << "PT3 lies outside the point block";
    EXPECT_EQ((std::vector<double>{double(points.pt1Col), double(points.pt1Row), points.pt1X,
                                   points.pt1Y, double(points.pt2Row)}),
              (std::vector<double>{1, 98, 10.5, 20, 96}));

    std::string world;
    EXPECT_EQ(zyl::Image2::FindWorldFile((folder.Path() / "scan.jpg").string(), world), 1);
    EXPECT_EQ(world, (folder.Path() / "scan.img").string());

    struct Case {
        const char *text;
        bool read;
    };
    for (const Case &c : {Case{"IMAGES\n", false}, Case{"IMAGE\nFILE missing.jpg\n", false},
                          Case{"IMAGE\nTIFF scan.jpg\n", true}}) {
        folder.Write("case.img", c.text);
        std::string casePath = (folder.Path() / "case.img").string();
        RegistrationPoints ignored;
        EXPECT_EQ(zyl::Image2::ReadRegistrationFile(casePath, ignored, 10), c.read) << c.text;
    }
    folder.Write("bad.img", "IMAGE\nIMREGPTS\nPT1 1 2 x 4\n");
    std::string badPath = (folder.Path() / "bad.img").string();
    EXPECT_THROW(zyl::Image2::ReadRegistrationFile(badPath, points, 10), zyl::ioTextNotANumber);
    folder.Write("bad.img", "IMAGE\nIMREGPTS\nPT1 1 2\n");
    EXPECT_THROW(zyl::Image2::ReadRegistrationFile(badPath, points, 10), zyl::ioNoText);
}

} // namespace
