#include "shared/graphics/gl/grColors.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

using zyl::Color4;
using zyl::opengl::GlState;

namespace {

grColorWindowServices &ColorWindowServices() {
    static grColorWindowServices services;
    return services;
}

} // namespace

void grSetColorRGB(const Color4 &colour) {
    const auto *device = grGetCurrentDevice();
    if (!device || !device->HasContext())
        return;
    glColor4ub(colour.r, colour.g, colour.b, GlState().penAlpha);
    GlState().penColour = {colour.r, colour.g, colour.b, 0};
}

void grSetColorIndex(std::uint32_t colorRef) { grSetColorRGB(Color4::FromColorRef(colorRef)); }

void grSetReservedColor(int index) { grSetColorRGB(grReservedColorRGB(index)); }

void grGetColorRGB(Color4 &colour) { colour = GlState().penColour; }

std::uint32_t grReservedColorRef(int index) { return grReservedColorRGB(index).ToColorRef(); }

int RGBtoReservedIndex(const Color4 &colour) {
    int best = 0;
    double bestDistance = DBL_MAX;
    for (int i = 0; i < grReservedColorCount; ++i) {
        const Color4 reserved = grReservedColorRGB(i);
        const double dr = double(colour.r) - reserved.r, dg = double(colour.g) - reserved.g,
                     db = double(colour.b) - reserved.b;
        const double distance = std::sqrt(dr * dr + dg * dg + db * db);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

bool grGetSystemColor(Color4 &colour, int which) {
    if (which != 6 && which != 15 && which != 16 && which != 20)
        return true;
    const auto &systemColor = ColorWindowServices().systemColor;
    const std::optional<Color4> answer = systemColor ? systemColor(which) : std::nullopt;
    if (!answer)
        return true;
    colour = {answer->r, answer->g, answer->b, 0};
    return false;
}

void grColorWithAlpha(Color4 &out, const Color4 &in) {
    out = {in.r, in.g, in.b, GlState().penAlpha};
}

void grCopyColor(Color4 *target, const Color4 &colour) { *target = colour; }

std::uint32_t grAverageColor(const std::vector<std::uint32_t> &colorRefs) {
    if (colorRefs.empty())
        return 0;
    std::uint64_t red = 0, green = 0, blue = 0;
    for (const std::uint32_t value : colorRefs) {
        const Color4 colour = Color4::FromColorRef(value);
        red += colour.r;
        green += colour.g;
        blue += colour.b;
    }
    const std::uint64_t count = colorRefs.size();
    return Color4{static_cast<std::uint8_t>(red / count), static_cast<std::uint8_t>(green / count),
                  static_cast<std::uint8_t>(blue / count), 0}
        .ToColorRef();
}

int grChooseColor(Color4 &colour) {
    const auto &chooseColor = ColorWindowServices().chooseColor;
    const std::optional<Color4> chosen = chooseColor ? chooseColor(colour) : std::nullopt;
    if (!chosen || (chosen->r == colour.r && chosen->g == colour.g && chosen->b == colour.b))
        return 0;
    colour.r = chosen->r;
    colour.g = chosen->g;
    colour.b = chosen->b;
    return 1;
}

std::uint32_t grGetBackgroundColor() { return grGetCurrentDevice()->GetBackgroundColor(); }

void grSetBackgroundColor(std::uint32_t colorRef) {
    const auto &mainWindowDevice = GlState().mainWindowDevice;
    if (auto *device = mainWindowDevice ? mainWindowDevice() : nullptr)
        device->SetBackgroundColor(colorRef);
}

void grSetBackgroundReservedColor(int index) { grSetBackgroundColor(grReservedColorRef(index)); }

void grSetColorWindowServices(grColorWindowServices services) {
    ColorWindowServices() = std::move(services);
}
