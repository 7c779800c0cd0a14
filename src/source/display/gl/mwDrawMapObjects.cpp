#include "source/display/gl/mwDrawMapObjects.h"

#include "Shared1/fonts/Font.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpScreenLabel.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Window pixels of a world point, truncated to whole pixels.
Pt3d mwWholePixel(const Pt3d &world) {
    const Pt3d pixel = dpWorldToScreenPoint(world);
    return Pt3d(std::trunc(pixel.x), std::trunc(pixel.y), 0);
}

void mwSetLineDrawAttributes(const MapDrawObject &object) {
    grSetColorRGB(object.color);
    grSetLineStyle(object.style, object.width);
}

void mwFillPixelPolygon(const std::vector<Pt3d> &pixels) {
    auto corners = std::make_unique<double[][2]>(pixels.size());
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        corners[k][0] = pixels[k].x;
        corners[k][1] = pixels[k].y;
    }
    grDrawPolygon(static_cast<int>(pixels.size()), corners.get());
}

void mwDrawArrowHead(const Pt3d &tip, const Pt3d &other, const MapDrawObject &line) {
    std::array<Pt3d, 3> corners;
    if (mwArrowHeadCorners(tip, other, line.arrowLength, line.arrowWidth, corners))
        mwFillPixelPolygon({corners.begin(), corners.end()});
}

void mwDrawMapLine(const MapDrawObject &line) {
    mwSetLineDrawAttributes(line);
    std::vector<Pt3d> pixels;
    for (const MapLineVertex &vertex : line.vertices)
        pixels.push_back(dpWorldToScreenPoint(vertex.location));
    if (line.arrowType != 0 && pixels.size() >= 2) {
        grSetPolygonStipple(false);
        if (line.arrowType == 2 || line.arrowType == 3)
            mwDrawArrowHead(pixels[0], pixels[1], line);
        if (line.arrowType == 1 || line.arrowType == 3)
            mwDrawArrowHead(pixels.back(), pixels[pixels.size() - 2], line);
    }
    if (pixels.size() < 2)
        return;
    grMoveTo(pixels[0].x, pixels[0].y);
    for (std::size_t k = 1; k < pixels.size(); ++k)
        grLineTo(pixels[k].x, pixels[k].y);
    grSetPrimitive(0);
}

void mwFillPatterned(const MapDrawObject &object, const std::vector<Pt3d> &pixels) {
    grSetColorRGB(object.fillColor);
    grSetPolygonStipple(true);
    grSetPolygonPattern(object.fillPattern);
    mwFillPixelPolygon(pixels);
    grSetPolygonStipple(false);
}

void mwDrawMapRect(const MapDrawObject &rect) {
    std::vector<Pt3d> pixels;
    for (const Pt3d &corner : rect.corners)
        pixels.push_back(mwWholePixel(corner));
    if (rect.fillPattern != mwNoFillPattern)
        mwFillPatterned(rect, pixels);
    mwSetLineDrawAttributes(rect);
    grMoveTo(pixels[0].x, pixels[0].y);
    for (int k : {1, 2, 3, 0})
        grLineTo(pixels[k].x, pixels[k].y);
    grSetPrimitive(0);
}

// The ring from the corners as seen in plan.
void mwDrawMapOval(const MapDrawObject &oval) {
    const auto &c = oval.corners;
    const double centreX = (c[0].x + c[2].x) / 2;
    const double centreY = (c[0].y + c[2].y) / 2;
    const std::vector<Pt3d> ring = mwEllipseRing(centreX, (c[2].x + c[3].x) / 2 - centreX, centreY,
                                                 (c[0].y + c[3].y) / 2 - centreY, c[0].z);
    if (oval.fillPattern != mwNoFillPattern) {
        GlDrawStateSaver overlay;
        overlay.Set(2, 1, false);
        std::vector<Pt3d> pixels;
        for (std::size_t k = 0; k + 1 < ring.size(); ++k)
            pixels.push_back(dpWorldToScreenPoint(ring[k]));
        mwFillPatterned(oval, pixels);
    }
    mwSetLineDrawAttributes(oval);
    grMoveTo3DPoint(ring[0]);
    for (std::size_t k = 1; k < ring.size(); ++k)
        grLineTo3DPoint(ring[k]);
    grSetPrimitive(0);
}

// Centred on its place: the text's origin half its width left and half its
// height with descent down (window rows run down); the box 3 pixels round
// the text.
void mwDrawMapText(const MapDrawObject &text) {
    if (text.font)
        grSetFont(*text.font, nullptr);
    float width = 0, height = 0, descent = 0;
    grGetTextExtent(text.text, &width, &height, &descent, false);
    const Pt3d place = dpWorldToScreenPoint(text.location);
    const int dx = -static_cast<int>(width / 2);
    const int dy = static_cast<int>((height + descent) / 2);
    if (text.box) {
        const int left = static_cast<int>(place.x) + dx - 3;
        const int baseline = static_cast<int>(place.y) + dy;
        const int top = baseline - static_cast<int>(height) - 3;
        const int bottom = baseline + static_cast<int>(std::fabs(descent)) + 3;
        grSetColorRGB(text.boxColor);
        grFillRect(left, top, static_cast<int>(width) + 6, bottom - top);
    }
    grSetColorRGB(text.color);
    grDrawTextOffsetPixels(text.text, place, 0, nullptr, dx, dy);
}

} // namespace

void mwDrawMapLines() {
    if (!g_displaymapline)
        return;
    GlDrawStateSaver overlay;
    overlay.Set(2, 1, false);
    for (const MapDrawObject &line : g_maplines)
        mwDrawMapLine(line);
}

void mwDrawMapRects() {
    for (const MapDrawObject &object : g_maprects) {
        if (object.kind == MapOvalKind && g_displaymapoval) {
            mwDrawMapOval(object);
        } else if (object.kind == MapRectKind && g_displaymaprect) {
            GlDrawStateSaver overlay;
            overlay.Set(2, 1, false);
            mwDrawMapRect(object);
        }
    }
}

void mwDrawMapTexts() {
    if (!g_displaymaptext)
        return;
    GlDrawStateSaver overlay;
    overlay.Set(2, 1, false);
    for (const MapDrawObject &text : g_maptexts)
        mwDrawMapText(text);
}
