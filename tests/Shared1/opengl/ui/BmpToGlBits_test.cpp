#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/ui/BmpToGlBits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using zyl::opengl::BmpToGlBits;
using zyl::opengl::GlBits;

// 3 x 2 pixels: red, green, blue on top; white, black, grey below.
QImage SmallImage() {
    QImage image(3, 2, QImage::Format_RGB888);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::white, Qt::black, Qt::gray};
    for (int i = 0; i < 6; ++i)
        image.setPixelColor(i % 3, i / 3, colours[i]);
    return image;
}

TEST(BmpToGlBits, GivesThePictureTheImagesSizeInBottomUpRows) {
    GlBits bits;
    bits.SetSize(10, 10);
    bits.SetBitCount(16);
    ASSERT_TRUE(BmpToGlBits(false, true, false).Convert(SmallImage(), bits));
    int width = 0, height = 0;
    bits.GetSize(width, height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(bits.GetBitCount(), 32);
    const std::uint8_t *p = bits.Pixels();
    EXPECT_EQ(p[0], 255);      // white, the first pixel of the bottom row
    EXPECT_EQ(p[12 + 2], 255); // red, blue-green-red order
    EXPECT_EQ(p[12 + 1], 0);
    EXPECT_EQ(p[12 + 8], 255); // blue
}

TEST(BmpToGlBits, RefusesANullImageAndAResizeThatIsNotAllowed) {
    GlBits bits;
    bits.SetSize(10, 10);
    bits.SetBitCount(32);
    EXPECT_FALSE(BmpToGlBits(false, true, false).Convert(QImage(), bits));
    EXPECT_FALSE(BmpToGlBits(false, false, false).Convert(SmallImage(), bits));
    int width = 0, height = 0;
    bits.GetSize(width, height);
    EXPECT_EQ(width, 10);
}

TEST(GlBitsClipboard, PutsThePictureOnTheClipboard) {
    GlBits bits;
    bits.SetStorage(1);
    EXPECT_FALSE(bits.CopyToClipboard());
    zyl::opengl::InstallGlBitsClipboard();
    ASSERT_TRUE(BmpToGlBits(false, true, false).Convert(SmallImage(), bits));
    ASSERT_TRUE(bits.CopyToClipboard());
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(3, 2));
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(copied.pixelColor(2, 1), QColor(Qt::gray));
    zyl::opengl::GlBits::SetClipboardHandler(nullptr);
}

} // namespace
