#include "Shared1/fonts/gl/FontCache.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using zyl::opengl::priv::FontCache;

zyl::Font FontOf(const char *face, int height, int weight = 400, bool italic = false) {
    zyl::Font font;
    font.kind = zyl::Font::CUSTOM;
    std::strncpy(font.description.lfFaceName, face, sizeof(font.description.lfFaceName) - 1);
    font.description.lfHeight = height;
    font.description.lfWeight = weight;
    font.description.lfItalic = italic ? 1 : 0;
    return font;
}

TEST(FontNames, StyledFaceName) {
    EXPECT_EQ(zyl::opengl::StyledFaceName(FontOf("Arial", -12, 400).description), "Arial");
    EXPECT_EQ(zyl::opengl::StyledFaceName(FontOf("Arial", -12, 401).description), "Arial Bold");
    EXPECT_EQ(zyl::opengl::StyledFaceName(FontOf("Arial", -12, 400, true).description),
              "Arial Italic");
    EXPECT_EQ(zyl::opengl::StyledFaceName(FontOf("Arial", -12, 700, true).description),
              "Arial Bold Italic");
}

TEST(FontText, ConversionAndBackgroundMargins) {
    using zyl::opengl::priv::ConvertFontText;
    EXPECT_EQ(ConvertFontText("caf\xE9", true), "caf\xC3\xA9");
    EXPECT_EQ(ConvertFontText("caf\xC3\xA9", true), "caf\xC3\xA9"); // already UTF-8
    EXPECT_EQ(ConvertFontText("caf\xE9", false), "caf*");
    EXPECT_EQ(zyl::opengl::priv::BackgroundMargin(6), 3);
    EXPECT_EQ(zyl::opengl::priv::BackgroundMargin(40), 10);
}

class FontCacheTest : public yvd_test::GlCanvasTest {
  protected:
    FontCacheTest() : GlCanvasTest(200, 100) {}
    ~FontCacheTest() override { zyl::opengl::priv::SetFontScale(1.0); }

    FontCache &Cache() { return *zyl::opengl::priv::GetCurrentFontCache(); }
};

TEST_F(FontCacheTest, SizesFollowTheScaleAndRenderersAreShared) {
    ASSERT_EQ(zyl::opengl::priv::GetCurrentFontCache(), &canvas.device.GetFontCache());
    ASSERT_TRUE(Cache().SelectFont(FontOf("Arial", -16), 4));
    EXPECT_EQ(Cache().CurrentFont()->Size(), 16u);
    EXPECT_TRUE(Cache().CurrentFont()->HasUnicodeMap());
    EXPECT_FALSE(Cache().CurrentFont()->FileName().empty());
    ASSERT_TRUE(Cache().SelectFont(FontOf("arial", 16), 4));
    EXPECT_EQ(Cache().FontCount(), 1u);
    zyl::opengl::priv::SetFontScale(2.5);
    ASSERT_TRUE(Cache().SelectFont(FontOf("Arial", -16), 4));
    EXPECT_EQ(Cache().CurrentFont()->Size(), 40u);
    EXPECT_EQ(Cache().FontCount(), 2u);

    // Texture fonts are made anew at every selection.
    ASSERT_TRUE(Cache().SelectFont(FontOf("Arial", -16), 3));
    ASSERT_TRUE(Cache().SelectFont(FontOf("Arial", -16), 3));
    EXPECT_EQ(Cache().FontCount(), 3u);
    EXPECT_EQ(Cache().CurrentFont()->GetType(), 3);

    EXPECT_FALSE(Cache().SelectFont(FontOf("Arial", -16), 6));
    EXPECT_EQ(Cache().CurrentFont()->GetType(), 3);
    Cache().Clear();
    EXPECT_EQ(zyl::opengl::priv::GetCurrentFontCache(), nullptr);
}

TEST_F(FontCacheTest, RotatedRasterTextSwitchesToATextureFont) {
    ASSERT_TRUE(Cache().SelectFont(FontOf("Arial", -12), 4));
    Cache().DrawText("x", {10, 10, 0}, 0.0000005, nullptr);
    EXPECT_EQ(Cache().CurrentFont()->GetType(), 4);
    Cache().DrawText("x", {10, 10, 0}, 30, nullptr);
    EXPECT_EQ(Cache().CurrentFont()->GetType(), 3);
    EXPECT_EQ(Cache().CurrentFont()->Size(), 12u);
    Cache().DrawText("x", {10, 10, 0}, 0, nullptr);
    EXPECT_EQ(Cache().CurrentFont()->GetType(), 3);
}

TEST_F(FontCacheTest, DrawsInkInsideTheReportedExtent) {
    yvd_test::StartInkPicture();
    ASSERT_TRUE(Cache().SelectFont(FontOf("Arial", -20), 4));
    float width = 0, height = 0, descent = 0;
    ASSERT_TRUE(Cache().GetTextExtent("Hgj\xE9", width, height, descent, true));
    EXPECT_GT(width, 20);
    EXPECT_GT(height, 8);
    EXPECT_GT(descent, 1);
    // The view draws in window pixels with y up: the text's origin at (30, 40).
    Cache().DrawText("Hgj\xE9", {30, 40, 0}, 0, nullptr);
    int ink = 0, stray = 0;
    std::vector<unsigned char> rgba(200 * 100 * 4);
    glReadPixels(0, 0, 200, 100, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            if (rgba[(y * 200 + x) * 4] < 128)
                continue;
            const bool inside = x >= 29 && x <= 31 + width && y >= 39 - descent && y <= 41 + height;
            ++(inside ? ink : stray);
        }
    EXPECT_GT(ink, 30);
    EXPECT_EQ(stray, 0);
}

} // namespace
