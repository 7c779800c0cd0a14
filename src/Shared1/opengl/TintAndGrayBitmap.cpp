#include "Shared1/opengl/TintAndGrayBitmap.h"

#include <algorithm>

namespace {
constexpr double kLightening = 0.08;
constexpr int kLighteningSteps = 3;

// Raising the lightness of a grey keeps it grey: the lightness is the grey
// level over 255.
int Lighten(int grey) {
    const double lightness = std::min(grey / 255.0 + kLightening, 1.0);
    return static_cast<int>(lightness * 255);
}
} // namespace

bool TintAndGrayBitmap(std::uint32_t *pixels, int width, int height, std::uint32_t maskColour) {
    if (!pixels || width <= 0 || height <= 0)
        return false;
    const std::uint32_t maskRed = maskColour & 0xFF;
    const std::uint32_t maskGreen = (maskColour >> 8) & 0xFF;
    const std::uint32_t maskBlue = (maskColour >> 16) & 0xFF;
    const std::uint32_t maskPixel = (maskRed << 16) | (maskGreen << 8) | maskBlue;
    const long long count = static_cast<long long>(width) * height;
    for (long long i = 0; i < count; ++i) {
        std::uint32_t &pixel = pixels[i];
        if ((pixel & 0xFFFFFF) == maskPixel)
            continue;
        const int blue = pixel & 0xFF;
        const int green = (pixel >> 8) & 0xFF;
        const int red = (pixel >> 16) & 0xFF;
        const int brightness = (blue + 6 * green + 3 * red) / 10;
        int grey = static_cast<int>(brightness / 255.0 * 215 + 40);
        for (int step = 0; step < kLighteningSteps; ++step)
            grey = Lighten(grey);
        const auto g = static_cast<std::uint32_t>(grey);
        pixel = (g << 16) | (g << 8) | g;
    }
    return true;
}
