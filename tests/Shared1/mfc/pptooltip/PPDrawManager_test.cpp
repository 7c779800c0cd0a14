#include "Shared1/mfc/pptooltip/PPDrawManager.h"

#include "Shared1/mfc/pptooltip/PPColorMath.h"
#include "Shared1/util/Random15.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using zyl::CPPDrawManager;
using zyl::PPRgb;

QImage FilledImage(int width, int height, QRgb pixel) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(pixel);
    return image;
}

TEST(CPPDrawManager, ColourArithmetic) {
    const std::uint32_t colour = PPRgb(200, 100, 50);
    EXPECT_EQ(CPPDrawManager::ScaleColor(colour, 1.0), colour);
    EXPECT_EQ(CPPDrawManager::ScaleColor(colour, 0.0), PPRgb(0, 0, 0));
    EXPECT_EQ(CPPDrawManager::ScaleColor(colour, 0.75), PPRgb(150, 75, 37));
    EXPECT_EQ(CPPDrawManager::BrightenColor(colour, 0.25), PPRgb(250, 125, 62));
    EXPECT_EQ(CPPDrawManager::BrightenColor(colour, 1.0), PPRgb(255, 200, 100));
    EXPECT_EQ(CPPDrawManager::BrightenColor(colour, 0.0), colour);
    EXPECT_EQ(CPPDrawManager::MixColors(colour, 0.5, PPRgb(0, 0, 250), 0.5), PPRgb(100, 50, 150));
}

TEST(CPPDrawManager, BlendCopyByPercent) {
    const QImage source = FilledImage(4, 4, qRgb(200, 0, 100));
    struct Case {
        int percent;
        QRgb expected;
    };
    for (const Case &c : {Case{100, qRgb(200, 0, 100)}, Case{150, qRgb(200, 0, 100)},
                          Case{0, qRgb(0, 100, 0)}, Case{50, qRgb(100, 50, 50)}}) {
        QImage target = FilledImage(6, 6, qRgb(0, 100, 0));
        CPPDrawManager::BlendCopy(target, 1, 1, 4, 4, source, 0, 0, c.percent);
        EXPECT_EQ(target.pixel(2, 2), c.expected) << c.percent;
        EXPECT_EQ(target.pixel(0, 0), qRgb(0, 100, 0)) << c.percent;
        EXPECT_EQ(target.pixel(5, 5), qRgb(0, 100, 0)) << c.percent;
    }
    // An area reaching past either image is cut at its edges.
    QImage target = FilledImage(3, 3, qRgb(0, 0, 0));
    CPPDrawManager::BlendCopy(target, -2, 1, 10, 10, source, 0, 0, 100);
    EXPECT_EQ(target.pixel(1, 2), qRgb(200, 0, 100));
}

TEST(CPPDrawManager, SixtyFourPixelGradientHasOnePixelPerBand) {
    QImage target = FilledImage(64, 2, qRgb(1, 1, 1));
    CPPDrawManager::DrawGradient(target, QRect(0, 0, 64, 2), PPRgb(0, 0, 0), PPRgb(128, 64, 255),
                                 true);
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(target.pixel(k, 1), qRgb(128 * k / 64, 64 * k / 64, 255 * k / 64)) << k;
    // A narrow gradient skips the empty bands and still covers its width.
    QImage narrow = FilledImage(10, 1, qRgb(1, 1, 1));
    CPPDrawManager::DrawGradient(narrow, QRect(0, 0, 10, 1), PPRgb(0, 0, 0), PPRgb(255, 255, 255),
                                 true);
    for (int x = 0; x < 10; ++x)
        EXPECT_NE(narrow.pixel(x, 0), qRgb(1, 1, 1)) << x;
    EXPECT_EQ(narrow.pixel(0, 0), qRgb(23, 23, 23)); // band 6, the first that is not empty
}

TEST(CPPDrawManager, PatternPaletteAndNoiseWithoutGranularity) {
    CPPDrawManager manager;
    zyl::util::SeedRand15(1);
    const std::uint32_t begin = PPRgb(250, 0, 0);
    const std::uint32_t middle = PPRgb(0, 250, 0);
    const std::uint32_t end = PPRgb(0, 0, 250);
    const QImage &noise = manager.RenderPatternEffect(20, 10, 7, 0, 0, begin, middle, end);
    ASSERT_EQ(noise.format(), QImage::Format_Indexed8);
    ASSERT_EQ(noise.colorCount(), 256);
    EXPECT_EQ(noise.color(0), qRgb(0, 0, 250));
    EXPECT_EQ(noise.color(255), qRgb(250, 0, 0));
    EXPECT_EQ(noise.color(128), qRgb((250 * 1) / 128, (250 * 127) / 128, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(noise.pixelIndex(x, y), 128) << x << "," << y;

    // Full colouring tints every entry to the begin colour.
    const QImage &tinted = manager.RenderPatternEffect(4, 4, 9, 0, 100, begin, middle, end);
    EXPECT_EQ(tinted.color(0), qRgb(250, 0, 0));
    // The horizontal shade without noise rises from the bottom row.
    const QImage &shade = manager.RenderPatternEffect(4, 4, 9, 0, 0, begin, middle, end);
    EXPECT_EQ(shade.pixelIndex(0, 3), 0);
    EXPECT_EQ(shade.pixelIndex(0, 0), 3 * 255 / 4);
}

TEST(CPPDrawManager, EveryEffectFillsOnlyItsRectangle) {
    CPPDrawManager manager;
    for (int effect = -1; effect <= 16; ++effect) {
        for (const QSize size : {QSize(40, 30), QSize(3, 1), QSize(1, 5)}) {
            QImage target = FilledImage(size.width() + 4, size.height() + 4, qRgb(1, 2, 3));
            manager.FillBackgroundEffect(target, effect, QRect(2, 2, size.width(), size.height()),
                                         PPRgb(250, 0, 0), PPRgb(0, 250, 0), PPRgb(0, 0, 250), 5,
                                         5);
            EXPECT_EQ(target.pixel(1, 1), qRgb(1, 2, 3)) << effect;
            EXPECT_EQ(target.pixel(size.width() + 2, size.height() + 2), qRgb(1, 2, 3)) << effect;
            EXPECT_NE(target.pixel(2, 2), qRgb(1, 2, 3)) << effect;
        }
    }
    QImage solid = FilledImage(4, 4, qRgb(0, 0, 0));
    manager.FillBackgroundEffect(solid, 0, QRect(0, 0, 4, 4), PPRgb(10, 20, 30), 0, 0, 0, 0);
    EXPECT_EQ(solid.pixel(3, 3), qRgb(10, 20, 30));
}

TEST(CPPDrawManager, TransparentColourPixelsAreNotDrawn) {
    QImage bitmap = FilledImage(2, 1, qRgb(255, 0, 255));
    bitmap.setPixel(1, 0, qRgb(10, 200, 30));
    QImage target = FilledImage(4, 4, qRgb(0, 0, 0));
    CPPDrawManager::DrawImageWithEffects(target, 0, 0, 2, 1, bitmap, true, PPRgb(255, 0, 255), 0,
                                         false, 0, 0, 0, 0, 0);
    EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(1, 0), qRgb(10, 200, 30));

    // Without the switch the colour is drawn; grey and single colour recolour.
    CPPDrawManager::DrawImageWithEffects(target, 0, 1, 2, 1, bitmap, false, PPRgb(255, 0, 255),
                                         zyl::kPPImageGrey, false, 0, 0, 0, 0, 0);
    EXPECT_EQ(target.pixel(0, 1), qRgb(105, 105, 105));
    CPPDrawManager::DrawImageWithEffects(target, 0, 2, 2, 1, bitmap, true, PPRgb(255, 0, 255),
                                         zyl::kPPImageSingleColour, false, 0, 0, 0, 0,
                                         PPRgb(1, 2, 3));
    EXPECT_EQ(target.pixel(0, 2), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(1, 2), qRgb(1, 2, 3));
}

TEST(CPPDrawManager, ShadowsDarkenUnderTheImage) {
    const QImage bitmap = FilledImage(4, 4, qRgb(255, 255, 255));
    QImage target = FilledImage(12, 12, qRgb(200, 200, 200));
    // A black shadow colour, offset by 4: the shadow shows beside the image.
    CPPDrawManager::DrawImageWithEffects(target, 0, 0, 4, 4, bitmap, false, 0, zyl::kPPImageShadow,
                                         true, 4, 4, 0, 0, PPRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(6, 6), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(10, 10), qRgb(200, 200, 200));

    // A half-grey mask halves the colours; blurring softens the mask's edge.
    QImage plain = FilledImage(6, 6, qRgb(200, 100, 50));
    CPPDrawManager::ShadowUnderMask(plain, 0, 0, 6, 6, FilledImage(6, 6, qRgb(128, 128, 128)),
                                    false, 0, 0);
    EXPECT_EQ(plain.pixel(3, 3), qRgb(100, 50, 25));
    QImage blurred = FilledImage(20, 20, qRgb(200, 200, 200));
    CPPDrawManager::ShadowUnderMask(blurred, 0, 0, 20, 20, FilledImage(20, 20, qRgb(0, 0, 0)), true,
                                    4, 4);
    EXPECT_EQ(blurred.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_GT(qRed(blurred.pixel(0, 0)), qRed(blurred.pixel(3, 3)));
    EXPECT_GT(qRed(blurred.pixel(3, 3)), 0);
}

TEST(CPPDrawManager, StripFramesAndTiles) {
    QImage strip = FilledImage(6, 2, qRgb(10, 0, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            strip.setPixel(x, y, qRgb(20, 0, 0));
    QImage target = FilledImage(2, 2, qRgb(0, 0, 0));
    CPPDrawManager::DrawStripFrame(target, 0, 0, 2, 2, strip, 1, 2, 2, false, 0, 0, false, 0, 0, 0,
                                   0, 0);
    EXPECT_EQ(target.pixel(1, 1), qRgb(20, 0, 0));
    for (const int beyond : {3, -1}) {
        QImage untouched = FilledImage(2, 2, qRgb(0, 0, 0));
        CPPDrawManager::DrawStripFrame(untouched, 0, 0, 2, 2, strip, beyond, 2, 2, false, 0, 0,
                                       false, 0, 0, 0, 0, 0);
        EXPECT_EQ(untouched.pixel(1, 1), qRgb(0, 0, 0)) << beyond;
    }

    QImage tiled = FilledImage(5, 3, qRgb(0, 0, 0));
    CPPDrawManager::TileCopy(tiled, 0, 0, 5, 3, strip, 1, 0, 2, 2);
    EXPECT_EQ(tiled.pixel(0, 0), qRgb(10, 0, 0));
    EXPECT_EQ(tiled.pixel(1, 0), qRgb(20, 0, 0));
    EXPECT_EQ(tiled.pixel(2, 2), qRgb(10, 0, 0));
    EXPECT_EQ(tiled.pixel(4, 2), qRgb(10, 0, 0));
    CPPDrawManager::TileCopy(tiled, 0, 0, 5, 3, strip, 0, 0, 0, 2); // no tile: nothing, no hang
}

TEST(CPPDrawManager, FramesInTheirTwoColours) {
    QImage target = FilledImage(10, 10, qRgb(255, 255, 255));
    {
        QPainter painter(&target);
        CPPDrawManager::DrawFrameRect(painter, QRect(0, 0, 10, 10), PPRgb(255, 0, 0),
                                      PPRgb(0, 0, 255), 1, 1);
        CPPDrawManager::DrawFrameRect(painter, QRect(2, 2, 6, 6), PPRgb(0, 255, 0),
                                      PPRgb(0, 255, 0), 0, 1);
        CPPDrawManager::DrawStyledLine(painter, 2, 4, 7, 4, PPRgb(0, 0, 0), 6, 1);
    }
    EXPECT_EQ(target.pixel(0, 5), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(5, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(9, 5), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(5, 9), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(2, 2), qRgb(255, 255, 255)); // style 0 draws nothing
    EXPECT_EQ(target.pixel(4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(4, 6), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(4, 5), qRgb(255, 255, 255));
}

} // namespace
