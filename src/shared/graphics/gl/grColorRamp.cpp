#include "shared/graphics/gl/grColorRamp.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/plot/paCurrentPalette.h"
#include "shared/graphics/gl/grColors.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

using zyl::Color4;
using zyl::opengl::GlState;

namespace {

void SetPaletteRamp() {
    GlState().rampMode = 2;
    GlState().rampMinimum = 0;
    GlState().rampRange = 240;
}

Color4 IntensityRampColour(double t) {
    const Color4 &base = GlState().rampBase;
    const double d = 2 * t;
    if (t <= 0.5001) {
        const double factor = std::min(d, 1.0);
        return {static_cast<std::uint8_t>(base.r * factor),
                static_cast<std::uint8_t>(base.g * factor),
                static_cast<std::uint8_t>(base.b * factor), 0};
    }
    double hue = 0, saturation = 0, value = 0;
    base.ToHsv(hue, saturation, value);
    Color4 colour;
    zyl::HsvToColor4(hue, saturation * (2 - d), value, colour);
    return colour;
}

Color4 PaletteRampColour(double x) {
    if (GlState().rampRange < 0)
        x = 1 - x;
    const paPalette *palette = nullptr;
    if (!paGetCurrentPalette(palette))
        return {};
    const std::size_t n = std::min(palette->values.size(), palette->colours.size());
    if (n == 0)
        return {};
    if (palette->useValueRange)
        x = palette->minimum + (palette->maximum - palette->minimum) * x;
    const auto &v = palette->values;
    const auto &c = palette->colours;
    if (x <= v[0])
        return c[0];
    if (x >= v[n - 1])
        return c[n - 1];
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (v[i] <= x && x <= v[i + 1]) {
            const double w = (x - v[i]) / (v[i + 1] - v[i]);
            const auto mix = [w](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(a + (b - a) * w);
            };
            return {mix(c[i].r, c[i + 1].r), mix(c[i].g, c[i + 1].g), mix(c[i].b, c[i + 1].b), 0};
        }
    }
    return {};
}

bool RampDeviceCanDraw() {
    const auto *device = grGetCurrentDevice();
    return device && device->HasContext();
}

} // namespace

void grSetColorRamp(int kind, const Color4 &colour, double low, double high) {
    auto &state = GlState();
    const double range = high - low;
    switch (kind) {
    case 0:
        if (state.rampMode == 0 && state.rampMinimum == low && state.rampRange == range)
            return;
        state.rampMinimum = low;
        state.rampRange = range;
        state.rampMode = 0;
        return;
    case 1: {
        const Color4 given{colour.r, colour.g, colour.b, 0};
        if (state.rampMode == 1 && state.rampBase == given && state.rampMinimum == low &&
            state.rampRange == range)
            return;
        state.rampMinimum = low;
        state.rampRange = range;
        state.rampMode = 1;
        // Black is taken as (1, 1, 1), so it becomes white.
        const Color4 lit = given == Color4{} ? Color4{1, 1, 1, 0} : given;
        const double scale = 255.0 / std::max({lit.r, lit.g, lit.b});
        state.rampBase = {static_cast<std::uint8_t>(lit.r * scale),
                          static_cast<std::uint8_t>(lit.g * scale),
                          static_cast<std::uint8_t>(lit.b * scale), 0};
        return;
    }
    case 3:
        if (state.rampMode != 2)
            SetPaletteRamp();
        return;
    case 10:
    case 20:
    case 30:
        return;
    default:
        SetPaletteRamp();
        return;
    }
}

int grRampColor(double x, Color4 *out) {
    if (!out)
        return 1;
    if (!std::isfinite(x)) {
        *out = {};
        return 1;
    }
    const auto &state = GlState();
    const double t = state.rampMinimum + state.rampRange * x;
    switch (state.rampMode) {
    case 0:
        *out = {};
        zyl::HsvToColor4(t, 1, 1, *out);
        break;
    case 1:
        *out = IntensityRampColour(t);
        break;
    default:
        *out = PaletteRampColour(x);
        break;
    }
    out->f = 0;
    return 0;
}

void grRampColor4(double x, Color4 &out) { grRampColor(x, &out); }

Color4 &grSetRampColor(Color4 &out, double x) {
    if (!RampDeviceCanDraw()) {
        out = {};
        return out;
    }
    grRampColor(x, &out);
    grSetColorRGB(out);
    return out;
}

void grSetRampColorValue(double x) {
    if (!RampDeviceCanDraw())
        return;
    Color4 colour;
    grRampColor(x, &colour);
    grSetColorRGB(colour);
}

void grInitColors() {
    // The display is always true colour: ramp kind 20 keeps the ramp.
    grSetColorRamp(20, {}, 0, 0);
    GlState().penColour = {};
}

int grBuildTextureRamp(const Color4 *colours, int count, int maxSize, unsigned flags,
                       std::vector<std::uint8_t> &texRamp) {
    if (maxSize < 1)
        return 0;
    if (texRamp.empty())
        texRamp.assign(static_cast<std::size_t>(maxSize) * 4, 0);
    int last = -1;
    for (int k = 0; k < count; ++k) {
        const int p = count <= maxSize
                          ? k
                          : static_cast<int>(static_cast<double>(k) / (count - 1) * (maxSize - 1));
        // A vector given too short keeps its size: texels beyond it are left out.
        const std::size_t at = static_cast<std::size_t>(p) * 4;
        if (at + 3 >= texRamp.size())
            continue;
        texRamp[at] = colours[k].r;
        texRamp[at + 1] = colours[k].g;
        texRamp[at + 2] = colours[k].b;
        texRamp[at + 3] = (flags & grTextureRampColourAlpha) ? colours[k].f : 255;
        last = p;
    }
    if ((flags & grTextureRampFirstTransparent) && texRamp.size() >= 4)
        texRamp[3] = 0;
    if ((flags & grTextureRampLastTransparent) && last >= 0)
        texRamp[static_cast<std::size_t>(last) * 4 + 3] = 0;
    return last + 1;
}
