#include "Shared1/fonts/Color4.h"

#include <algorithm>
#include <atomic>

namespace zyl {

namespace {

std::atomic<std::uint32_t> &BackgroundColorBits() {
    static std::atomic<std::uint32_t> bits{0};
    return bits;
}

std::uint8_t TruncatedByte(double component) { return static_cast<std::uint8_t>(component); }

} // namespace

bool Color4::ToHsv(double &hue, double &saturation, double &value) const {
    const double red = std::clamp(r / 255.0, 0.0, 1.0);
    const double green = std::clamp(g / 255.0, 0.0, 1.0);
    const double blue = std::clamp(b / 255.0, 0.0, 1.0);
    value = std::max({red, green, blue});
    const double least = std::min({red, green, blue});
    saturation = value == 0.0 ? 0.0 : (value - least) / value;
    if (saturation == 0.0) {
        hue = -1.0;
    } else {
        const double range = value - least;
        if (blue > red && blue > green) {
            hue = (red - green) / range + 4.0;
        } else if (green > red) {
            hue = (blue - red) / range + 2.0;
        } else {
            hue = (green - blue) / range;
        }
        hue *= 60.0;
        if (hue < 0.0) {
            hue += 360.0;
        }
    }
    return value < 0.5 || saturation < 0.33;
}

void HsvToColor4(double hue, double saturation, double value, Color4 &out) {
    while (hue < 0.0) {
        hue += 360.0;
    }
    while (hue >= 360.0) {
        hue -= 360.0;
    }
    saturation = std::clamp(saturation, 0.0, 1.0);
    value = std::clamp(value, 0.0, 1.0);
    const double v = value * 255.0;
    if (saturation == 0.0) {
        out.r = out.g = out.b = TruncatedByte(v);
        return;
    }
    const double h = hue / 60.0;
    const int sector = static_cast<int>(h);
    const double t = h - sector;
    const double p = (1.0 - saturation) * v;
    const double q = (1.0 - t * saturation) * v;
    const double rising = (1.0 - (1.0 - t) * saturation) * v;
    double red = v, green = rising, blue = p;
    switch (sector) {
    case 1:
        red = q, green = v, blue = p;
        break;
    case 2:
        red = p, green = v, blue = rising;
        break;
    case 3:
        red = p, green = q, blue = v;
        break;
    case 4:
        red = rising, green = p, blue = v;
        break;
    case 5:
        red = v, green = p, blue = q;
        break;
    default:
        break;
    }
    out.r = TruncatedByte(red);
    out.g = TruncatedByte(green);
    out.b = TruncatedByte(blue);
}

Color4 BackgroundColor() {
    const std::uint32_t bits = BackgroundColorBits().load();
    return Color4{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                  static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

void SetBackgroundColor(std::uint32_t value) { BackgroundColorBits().store(value); }

} // namespace zyl
