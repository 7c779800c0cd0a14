#include "Shared1/opengl/ImageProcessors.h"

#include <algorithm>
#include <cstring>

namespace zyl {

namespace {

constexpr std::uint32_t kImageRgbMask = 0x00FFFFFF;

int BlueOf(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }
int GreenOf(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
int RedOf(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }

std::uint32_t PackRgb(int red, int green, int blue) {
    return (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
           static_cast<std::uint32_t>(blue);
}

double HlsChannel(double m1, double m2, double hue) {
    if (hue > 360)
        hue -= 360;
    else if (hue < 0)
        hue += 360;
    if (hue < 60)
        return m1 + (m2 - m1) * hue / 60;
    if (hue < 180)
        return m2;
    if (hue < 240)
        return m1 + (m2 - m1) * (240 - hue) / 60;
    return m1;
}

std::size_t PixelCount(ImageSize size) {
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

} // namespace

C32BitImageProcessor::C32BitImageProcessor(bool useMask, std::uint32_t maskColour)
    : m_useMask(useMask), m_maskRed(static_cast<int>(maskColour & 0xFF)),
      m_maskGreen(static_cast<int>((maskColour >> 8) & 0xFF)),
      m_maskBlue(static_cast<int>((maskColour >> 16) & 0xFF)) {}

bool C32BitImageProcessor::IsMasked(std::uint32_t pixel) const {
    return m_useMask && RedOf(pixel) == m_maskRed && GreenOf(pixel) == m_maskGreen &&
           BlueOf(pixel) == m_maskBlue;
}

bool C32BitImageProcessor::ProcessPixels(const std::uint32_t *source, ImageSize sourceSize,
                                         std::uint32_t *dest, ImageSize destSize) {
    std::memcpy(dest, source, std::min(PixelCount(sourceSize), PixelCount(destSize)) * 4);
    return true;
}

bool CImageGrayer::ProcessPixels(const std::uint32_t *source, ImageSize sourceSize,
                                 std::uint32_t *dest, ImageSize destSize) {
    const std::size_t count = std::min(PixelCount(sourceSize), PixelCount(destSize));
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = source[i];
        if (IsMasked(pixel)) {
            dest[i] = pixel;
            continue;
        }
        const int brightness = (BlueOf(pixel) + 6 * GreenOf(pixel) + 3 * RedOf(pixel)) / 10;
        const int grey = static_cast<int>(brightness / 255.0 * 215 + 40);
        dest[i] = PackRgb(grey, grey, grey);
    }
    return true;
}

CImageHigh::CImageHigh(bool useMask, std::uint32_t maskColour, double lightnessChange)
    : C32BitImageProcessor(useMask, maskColour), m_lightnessChange(lightnessChange) {}

bool CImageHigh::ProcessPixels(const std::uint32_t *source, ImageSize sourceSize,
                               std::uint32_t *dest, ImageSize destSize) {
    const std::size_t count = std::min(PixelCount(sourceSize), PixelCount(destSize));
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = source[i];
        if (IsMasked(pixel)) {
            dest[i] = pixel;
            continue;
        }
        const int red = RedOf(pixel);
        const int green = GreenOf(pixel);
        const int blue = BlueOf(pixel);
        const int high = std::max({red, green, blue});
        const int low = std::min({red, green, blue});
        double lightness = (high + low) / 510.0;
        double saturation = 0;
        double hue = 0;
        if (high != low) {
            const double spread = high - low;
            saturation = lightness <= 0.5 ? spread / (high + low) : spread / (510 - high - low);
            const double rc = (high - red) / spread;
            const double gc = (high - green) / spread;
            const double bc = (high - blue) / spread;
            if (red == high)
                hue = (bc + 6 - gc) * 60;
            if (green == high)
                hue = (rc + 2 - bc) * 60;
            if (blue == high)
                hue = (gc + 4 - rc) * 60;
            if (hue > 360)
                hue -= 360;
        }
        if (m_lightnessChange > 0 && lightness < 1)
            lightness = std::min(lightness + m_lightnessChange, 1.0);
        else if (m_lightnessChange < 0 && lightness > 0)
            lightness = std::max(lightness + m_lightnessChange, 0.0);

        int newRed, newGreen, newBlue;
        if (saturation == 0) {
            newRed = newGreen = newBlue = static_cast<int>(lightness * 255);
        } else {
            const double m2 = lightness <= 0.5 ? lightness * (1 + saturation)
                                               : lightness + saturation - lightness * saturation;
            const double m1 = 2 * lightness - m2;
            newRed = static_cast<int>(255 * HlsChannel(m1, m2, hue + 120));
            newGreen = static_cast<int>(255 * HlsChannel(m1, m2, hue));
            newBlue = static_cast<int>(255 * HlsChannel(m1, m2, hue - 120));
        }
        // The fourth byte is left as the destination holds it.
        dest[i] = (dest[i] & ~kImageRgbMask) | PackRgb(newRed, newGreen, newBlue);
    }
    return true;
}

bool ProcessImage(Bitmap32 &bitmap, const std::vector<C32BitImageProcessor *> &chain) {
    if (chain.empty())
        return true;
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < PixelCount({bitmap.width, bitmap.height}))
        return false;

    ImageSize largest{bitmap.width, bitmap.height};
    ImageSize size = largest;
    for (const C32BitImageProcessor *processor : chain) {
        size = processor->CalcDestSize(size);
        largest.width = std::max(largest.width, size.width);
        largest.height = std::max(largest.height, size.height);
    }

    std::vector<std::uint32_t> source(
        bitmap.pixels.begin(), bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(PixelCount(
                                                           {bitmap.width, bitmap.height})));
    std::vector<std::uint32_t> dest(PixelCount(largest), 0);
    ImageSize sourceSize{bitmap.width, bitmap.height};
    ImageSize destSize = sourceSize;
    for (std::size_t step = 0; step < chain.size(); ++step) {
        if (step > 0) {
            source.assign(dest.begin(),
                          dest.begin() + static_cast<std::ptrdiff_t>(PixelCount(destSize)));
            sourceSize = destSize;
        }
        destSize = chain[step]->CalcDestSize(sourceSize);
        if (!chain[step]->ProcessPixels(source.data(), sourceSize, dest.data(), destSize))
            return false;
    }
    dest.resize(static_cast<std::size_t>(destSize.width) *
                static_cast<std::size_t>(largest.height));
    bitmap.width = destSize.width;
    bitmap.height = largest.height;
    bitmap.pixels = std::move(dest);
    return true;
}

} // namespace zyl
