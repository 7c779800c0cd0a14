#include "shared/graphics/gl/grSymbolsAndText.h"

#include "Shared1/fonts/gl/FontCache.h"
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/PointSprites.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"

#include <GL/gl.h>

namespace {

constexpr int PLAIN_POINT_SYMBOL = 15;

bool SymbolDeviceCanDraw() {
    const auto *device = grGetCurrentDevice();
    return device && device->HasContext();
}

int PenSymbolSize() { return static_cast<int>(grGetPointSize() + 0.5); }

// From step 3 of drawing a text: the extents and view coordinates of the
// world camera, then the font cache.
void DrawTextAt(const std::string &text, Pt3d position, double angle,
                const zyl::Color4 *background) {
    if (vwHasCurrentView() && vwGetViewMode() == 0) {
        grAddToListExtents(position);
        vwSubtractViewOffset(position);
    }
    if (auto *cache = zyl::opengl::priv::GetCurrentFontCache())
        cache->DrawText(text, position, angle, background);
}

void DrawTextWithOffset(const std::string &text, Pt3d position, double angle,
                        const zyl::Color4 *background, double dx, double dy) {
    grSetPrimitive(0);
    if (text.empty())
        return;
    if (dx != 0 || dy != 0) {
        if (vwHasCurrentView() && vwGetViewMode() == 0) {
            const double pixel = vwGetCurrentView()->GetPixelSize();
            position.x += dx * pixel;
            position.y += dy * pixel;
        } else {
            position.x += dx;
            position.y += dy;
        }
    }
    DrawTextAt(text, position, angle, background);
}

} // namespace

void grDrawPointSymbol(Pt3d point, int symbol, int size) {
    const float snapped = static_cast<float>(
        static_cast<int>(zyl::opengl::PointSize::Instance().Snap(static_cast<float>(size))));
    grSetPrimitive(0);
    if (vwHasCurrentView() && vwGetViewMode() != 1) {
        grAddToListExtents(point);
        vwSubtractViewOffset(point);
    }
    const bool sprite = symbol != PLAIN_POINT_SYMBOL;
    if (sprite)
        grBeginPointSprite(zyl::opengl::PointSprites::KindFromSymbol(symbol), snapped, false);
    glBegin(GL_POINTS);
    glVertex3d(point.x, point.y, point.z);
    glEnd();
    if (sprite)
        grEndPointSprite();
}

void grDrawPointAt(double x, double y, double z, int type) {
    if (!SymbolDeviceCanDraw())
        return;
    const int symbol = type == 1 ? 0 : type == 2 ? PLAIN_POINT_SYMBOL : 1;
    grDrawPointSymbol({x, y, z}, symbol, PenSymbolSize());
}

void grDrawPointAtPoint(const Pt3d &point, int type) {
    grDrawPointAt(point.x, point.y, point.z, type);
}

void grDrawPointAt2D(double x, double y, int type) {
    if (!SymbolDeviceCanDraw())
        return;
    grDrawPointSymbol({x, y, 0}, type == 1 ? 0 : 1, PenSymbolSize());
}

bool grSetFont(const zyl::Font &font, const int *type) {
    auto *cache = zyl::opengl::priv::GetCurrentFontCache();
    if (!cache)
        return false;
    const zyl::Font &record = font.kind == zyl::Font::CUSTOM ? font : *zyl::GetDefaultFontRecord();
    const auto *device = grGetCurrentDevice();
    const int chosenType = device && device->IsFixedSize() ? 3 : type ? *type : 4;
    return cache->SelectFont(record, chosenType);
}

bool grGetTextExtent(const std::string &text, float *width, float *height, float *descent,
                     bool exact) {
    const auto *cache = zyl::opengl::priv::GetCurrentFontCache();
    float measuredWidth = 0, measuredHeight = 0, measuredDescent = 0;
    if (!cache ||
        !cache->GetTextExtent(text, measuredWidth, measuredHeight, measuredDescent, exact))
        return false;
    if (width)
        *width = measuredWidth;
    if (height)
        *height = measuredHeight;
    if (descent)
        *descent = measuredDescent;
    return true;
}

void grDrawText(const std::string &text, Pt3d position, double angle,
                const zyl::Color4 *background) {
    grSetPrimitive(0);
    if (text.empty())
        return;
    DrawTextAt(text, position, angle, background);
}

void grDrawColoredText(const std::string &text, const Pt3d &position, const zyl::Color4 &colour) {
    if (!SymbolDeviceCanDraw())
        return;
    grSetColorRGB(colour);
    grDrawText(text, position, 0, nullptr);
}

void grDrawTextOffsetPixels(const std::string &text, Pt3d position, double angle,
                            const zyl::Color4 *background, int dx, int dy) {
    DrawTextWithOffset(text, position, angle, background, dx, dy);
}

void grDrawTextOffsetScaled(const std::string &text, Pt3d position, double angle,
                            const zyl::Color4 *background, int dx, int dy) {
    const double scale = zyl::opengl::Device::GetPointSpriteScale();
    DrawTextWithOffset(text, position, angle, background, dx * scale, dy * scale);
}
