#include "shared/printing/ui/SaveBitmapAs.h"

#include "Shared1/opengl/GlBits.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <QImage>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using zyl::opengl::GlBits;
using zyl::zyl_printing::SaveBitmapAs;

// A 3 x 2 picture, bottom row first: white, a white off by one in blue,
// red; then three blues on the top row.
void FillPicture(GlBits &bits) {
    bits.SetBitCount(32);
    bits.SetSize(3, 2);
    const std::uint32_t pixels[6] = {0xFFFFFFFF, 0xFFFFFFFE, 0xFFFF0000,
                                     0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
    std::memcpy(bits.Pixels(), pixels, sizeof pixels);
}

TEST(SaveBitmapAs, UnknownKindWritesNothing) {
    yvd_test::ScratchFolder folder;
    GlBits bits;
    FillPicture(bits);
    const std::string path = (folder.Path() / "picture.xyz").string();
    EXPECT_FALSE(SaveBitmapAs(path.c_str(), bits, 6, 100, 0, false));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SaveBitmapAs, PngKeysOnlyTheExactColourWhenTransparent) {
    yvd_test::ScratchFolder folder;
    GlBits bits;
    FillPicture(bits);
    for (const bool transparent : {true, false}) {
        const std::string path = (folder.Path() / "picture.png").string();
        ASSERT_TRUE(SaveBitmapAs(path.c_str(), bits, 4, 100, 0xFFFFFF, transparent));
        const QImage image(QString::fromStdString(path));
        ASSERT_EQ(image.size(), QSize(3, 2));
        // The top row of the file is the last row of the picture.
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(qAlpha(image.pixel(0, 1)), transparent ? 0 : 255);
        EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 254));
        EXPECT_EQ(image.pixel(2, 1), qRgb(255, 0, 0));
    }
}

TEST(SaveBitmapAs, OtherFormatsAreReadBackByGdal) {
    yvd_test::ScratchFolder folder;
    GlBits bits;
    FillPicture(bits);
    const struct {
        int kind;
        const char *name;
        const char *driver;
    } cases[] = {
        {2, "picture.bmp", "BMP"}, {3, "picture.jpg", "JPEG"}, {5, "picture.tif", "GTiff"}};
    for (const auto &c : cases) {
        const std::string path = (folder.Path() / c.name).string();
        ASSERT_TRUE(SaveBitmapAs(path.c_str(), bits, c.kind, 90, 0, false)) << c.name;
        const yvd_test::ToolRun run = yvd_test::RunTool({"gdalinfo", path});
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_NE(run.output.find(std::string("Driver: ") + c.driver), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("Size is 3, 2"), std::string::npos) << run.output;
    }
}

} // namespace
