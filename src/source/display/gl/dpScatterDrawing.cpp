#include "source/display/gl/dpScatterDrawing.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpScatterLabels.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/scatter/scatterrec.h"

#include <cmath>

namespace {

Pt2i ScatterPointPixel(const vertexrec *point) {
    double sx = 0, sy = 0;
    vwWorldToScreen({point->x, point->y, point->z}, sx, sy);
    return Pt2i(static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)));
}

// Draws one text per point beside its pixel in the overlay, after the
// attribute is applied and the font's "dummy" measured.
template <typename Label>
void DrawScatterLabels(const scatterrec &set, zyl::displayattribute &textAttribute, Label label) {
    GlDrawStateSaver saver;
    saver.Set(1, 1, false);
    dpApplyDisplayAttribute(textAttribute);
    float height = 0, descent = 0;
    grGetTextExtent("dummy", nullptr, &height, &descent, false);
    for (const vertexrec *point = set.vertices.head; point; point = point->next) {
        std::string text;
        const Pt2d origin = label(point, ScatterPointPixel(point), height, descent, text);
        grDrawText(text, {origin.x, origin.y, 0}, 0, nullptr);
    }
}

} // namespace

void dpDrawScatterPoints(int symbol, int size, const zyl::Color4 &colour, const scatterrec &set) {
    grSetColorRGB(colour);
    grSetLineStyle(0, 2);
    for (const vertexrec *point = set.vertices.head; point; point = point->next)
        grDrawPointSymbol({point->x, point->y, point->z}, symbol, size);
    grSetLineStyle(0, 1);
}

void dpDrawScatterPointIds(const scatterrec &set, zyl::displayattribute &textAttribute) {
    DrawScatterLabels(
        set, textAttribute,
        [](const vertexrec *point, const Pt2i &pixel, float, float descent, std::string &text) {
            text = dpScatterIdText(point->id);
            return dpScatterIdOrigin(pixel, descent);
        });
}

void dpDrawScatterValues(const scatterrec &set, zyl::displayattribute &textAttribute) {
    DrawScatterLabels(
        set, textAttribute,
        [](const vertexrec *point, const Pt2i &pixel, float height, float, std::string &text) {
            text = dpScatterValueText(point->activeValue);
            return dpScatterValueOrigin(pixel, height);
        });
}
