#include "Shared1/opengl/GlProcessState.h"
#include "shared/graphics/ui/grBitmapToBytes.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Top row red, green, blue; bottom row white, grey 30, black.
QImage ThreeByTwo() {
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb top[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    const QRgb bottom[3] = {qRgb(255, 255, 255), qRgb(30, 30, 30), qRgb(0, 0, 0)};
    for (int x = 0; x < 3; ++x) {
        image.setPixel(x, 0, top[x]);
        image.setPixel(x, 1, bottom[x]);
    }
    return image;
}

TEST(BitmapToBytes, RowsRunFromTheBottomPaddedToTheAlignment) {
    int width = 0, height = 0;
    const auto bytes = grBitmapToBytes(ThreeByTwo(), &width, &height, 4, 0);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    const std::vector<std::uint8_t> rows(bytes.get(), bytes.get() + 24);
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{255, 255, 255, 30, 30,  30, 0, 0, 0,   0, 0, 0,
                                               255, 0,   0,   0,  255, 0,  0, 0, 255, 0, 0, 0}));
}

TEST(BitmapToBytes, TheFourthByteIsThePenAlphaOrTheMean) {
    zyl::opengl::GlState().penAlpha = 77;
    const auto withAlpha = grBitmapToBytes(ThreeByTwo(), nullptr, nullptr, 1, 1);
    const auto withMean = grBitmapToBytes(ThreeByTwo(), nullptr, nullptr, 8, 2);
    zyl::opengl::ResetGlState();
    EXPECT_EQ(std::vector<std::uint8_t>(withAlpha.get() + 12, withAlpha.get() + 16),
              (std::vector<std::uint8_t>{255, 0, 0, 77}));
    // Rows of 12 bytes padded to 16.
    EXPECT_EQ(std::vector<std::uint8_t>(withMean.get() + 16, withMean.get() + 24),
              (std::vector<std::uint8_t>{255, 0, 0, 85, 0, 255, 0, 85}));
    EXPECT_FALSE(grBitmapToBytes(ThreeByTwo(), nullptr, nullptr, 3, 0));
    EXPECT_FALSE(grBitmapToBytes(QImage(), nullptr, nullptr, 4, 0));
}

} // namespace
