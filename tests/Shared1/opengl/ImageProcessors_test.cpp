#include "Shared1/opengl/ImageProcessors.h"

#include <gtest/gtest.h>

namespace {

using zyl::Bitmap32;
using zyl::C32BitImageProcessor;
using zyl::CImageGrayer;
using zyl::CImageHigh;
using zyl::ImageSize;

std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return (red << 16) | (green << 8) | blue;
}

TEST(ImageProcessors, LightnessStepsFollowTheHlsModel) {
    struct Case {
        std::uint32_t pixel;
        double change;
        std::uint32_t expected;
    };
    const Case cases[] = {
        // Pure red: lightness 0.5 -> 0.58 keeps the hue and saturation.
        {Rgb(255, 0, 0), 0.08, Rgb(255, 40, 40)},
        // Pure blue darkened: lightness 0.5 -> 0.3.
        {Rgb(0, 0, 255), -0.2, Rgb(0, 0, 153)},
        // White cannot get lighter, black cannot get darker.
        {Rgb(255, 255, 255), 0.08, Rgb(255, 255, 255)},
        {Rgb(0, 0, 0), -0.08, Rgb(0, 0, 0)},
    };
    for (const Case &c : cases) {
        CImageHigh high(false, 0, c.change);
        Bitmap32 bitmap{1, 1, {c.pixel | 0x7F000000}};
        ASSERT_TRUE(zyl::ProcessImage(bitmap, {&high}));
        // The fourth byte is not written, so it starts from the cleared output.
        EXPECT_EQ(bitmap.pixels[0], c.expected) << std::hex << c.pixel;
    }
}

TEST(ImageProcessors, MaskColourPassesEveryStepUnchanged) {
    const std::uint32_t maskColour = 0x00FF00; // pure green as a colour value
    CImageGrayer grayer(true, maskColour);
    CImageHigh high(true, maskColour, 0.3);
    Bitmap32 bitmap{2, 1, {0xAB00FF00, Rgb(0, 0, 0)}};
    ASSERT_TRUE(zyl::ProcessImage(bitmap, {&grayer, &high}));
    EXPECT_EQ(bitmap.pixels[0], 0xAB00FF00u);
    EXPECT_NE(bitmap.pixels[1], Rgb(0, 0, 0));
}

TEST(ImageProcessors, EmptyChainAndEmptyPicture) {
    Bitmap32 bitmap{1, 1, {0x123456}};
    EXPECT_TRUE(zyl::ProcessImage(bitmap, {}));
    EXPECT_EQ(bitmap.pixels[0], 0x123456u);

    CImageGrayer grayer;
    Bitmap32 empty;
    EXPECT_FALSE(zyl::ProcessImage(empty, {&grayer}));
}

// A step that doubles the width, and one that fails.
class Widener : public C32BitImageProcessor {
  public:
    ImageSize CalcDestSize(ImageSize source) const override {
        return {source.width * 2, source.height};
    }
    bool ProcessPixels(const std::uint32_t *source, ImageSize sourceSize, std::uint32_t *dest,
                       ImageSize) override {
        for (int i = 0; i < sourceSize.width * sourceSize.height; ++i)
            dest[2 * i] = dest[2 * i + 1] = source[i];
        return true;
    }
};
class Refuser : public C32BitImageProcessor {
  public:
    bool ProcessPixels(const std::uint32_t *, ImageSize, std::uint32_t *, ImageSize) override {
        return false;
    }
};

TEST(ImageProcessors, LaterStepsSeeTheGrownPictureAndAFailureKeepsTheOriginal) {
    Widener widener;
    CImageGrayer grayer;
    Bitmap32 bitmap{1, 2, {Rgb(0, 0, 0), Rgb(255, 255, 255)}};
    ASSERT_TRUE(zyl::ProcessImage(bitmap, {&widener, &grayer}));
    EXPECT_EQ(bitmap.width, 2);
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t>{Rgb(40, 40, 40), Rgb(40, 40, 40),
                                                         Rgb(255, 255, 255), Rgb(255, 255, 255)}));

    Refuser refuser;
    Bitmap32 kept{1, 1, {0x123456}};
    EXPECT_FALSE(zyl::ProcessImage(kept, {&grayer, &refuser}));
    EXPECT_EQ(kept.width, 1);
    EXPECT_EQ(kept.pixels, (std::vector<std::uint32_t>{0x123456}));
}

} // namespace
