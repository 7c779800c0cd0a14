#include "shared/image/ExportFormats.h"

#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using namespace zyl::Image2;

TEST(ExportFormats, FilterEntriesCodesAndExtensionsAgree) {
    struct Case {
        bool elevation;
        int filterIndex, code;
        const char *extension, *worldExtension;
    };
    for (const Case &c : {Case{true, 14, 0, ".gmg", "wld"}, Case{true, 1, 9, ".tif", "tfw"},
                          Case{true, 5, 4, ".grd", "wld"}, Case{true, 99, 9, ".tif", "tfw"},
                          Case{false, 2, 1, ".jpg", "jpw"}, Case{false, 9, 8, ".nitf", "wld"},
                          Case{false, 0, 0, ".tif", "tfw"}}) {
        EXPECT_EQ(CodeFromFilterIndex(c.elevation, c.filterIndex), c.code) << c.filterIndex;
        EXPECT_EQ(ExtensionFromCode(c.elevation, c.code), c.extension) << c.code;
        EXPECT_EQ(WorldFileExtension(c.elevation, c.code), c.worldExtension) << c.code;
    }
    struct ExtensionCase {
        bool elevation;
        const char *extension;
        int code;
    };
    for (const ExtensionCase &c : {ExtensionCase{false, "JPEG", 1}, ExtensionCase{true, "grd", 4},
                                   ExtensionCase{true, "TIFF", 9}, ExtensionCase{true, "gws", 14},
                                   ExtensionCase{false, "nitf", 8}, ExtensionCase{false, "Jp2", 7}})
        EXPECT_EQ(CodeFromExtension(c.elevation, c.extension), c.code) << c.extension;
    EXPECT_EQ(ExtensionFromCode(true, 77), ".tif");

    const std::string raster = ExportFilter(false);
    EXPECT_EQ(raster.rfind("GeoTIFF Files (*.tif)|*.tif|JPEG Files (*.jpg)|*.jpg|", 0), 0u);
    EXPECT_EQ(raster.substr(raster.size() - 28), "NITF Files (*.nitf)|*.nitf||");
}

std::vector<double> ExportedWorldValues(const std::filesystem::path &path) {
    std::istringstream text(yvd_test::ReadWholeFile(path));
    std::vector<double> values;
    for (double value; text >> value;)
        values.push_back(value);
    return values;
}

TEST(ExportFormats, AnExportedGridIsPlacedByItsOuterEdges) {
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "grid.tif").string();
    ASSERT_TRUE(WriteExportGeoreference(path, 3, 2, 9, {0, 0, 20, 10}, true));
    const std::vector<double> values = ExportedWorldValues(folder.Path() / "grid.tfw");
    const std::vector<double> expected{10, 0, 0, -10, 0, 10};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-9) << i;
    EXPECT_EQ(yvd_test::ReadWholeFile(folder.Path() / "grid.prj"),
              "LOCAL_CS[\"None\",LOCAL_DATUM[\"None\",0],UNIT[\"None\",0],AXIS[\"None\",OTHER]]\n");

    // Code 2 takes away the projection file an earlier export left.
    const std::string imagine = (folder.Path() / "grid.img").string();
    folder.Write("grid.prj", "old");
    ASSERT_TRUE(WriteExportGeoreference(imagine, 3, 2, 2, {0, 0, 20, 10}, true));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "grid.prj"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "grid.wld"));
}

TEST(ExportFormats, AGridOfOneRowOrColumnGetsNoWorldFile) {
    yvd_test::ScratchFolder folder;
    yvd_test::CapturedMessages messages;
    for (auto [columns, rows] : {std::pair{1, 4}, std::pair{4, 1}}) {
        EXPECT_FALSE(WriteExportGeoreference((folder.Path() / "line.png").string(), columns, rows,
                                             2, {0, 0, 20, 10}, false));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "line.wld"));
    EXPECT_EQ(messages.Texts().size(), 2u);

    EXPECT_FALSE(WriteLocalProjectionFile((folder.Path() / "none" / "a.tif").string()));
    EXPECT_EQ(messages.Texts().back(),
              "Unable to open file: " + (folder.Path() / "none" / "a.prj").string() +
                  " for writing. Check permissions.");
}

} // namespace
