#include "source/display/gl/dpApplyDisplayAttribute.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/EDispAtt.h"

void dpApplyDisplayAttribute(zyl::displayattribute &attribute) {
    grSetPrimitive(0);
    grSetColorRGB(zyl::Color4{attribute.color.r, attribute.color.g, attribute.color.b, 0});
    switch (attribute.type) {
    case zyl::POINT_ATT:
        grSetPointSize(attribute.u.point.radius);
        break;
    case zyl::LINE_ATT:
        grSetLineStyle(attribute.u.line.style, attribute.u.line.width);
        break;
    case zyl::TEXT_ATT: {
        const zyl::Font font = *attribute.m_font;
        grSetFont(font, nullptr);
        break;
    }
    case zyl::SYMBOL_ATT:
        if (attribute.u.symbol.size < 0)
            attribute.u.symbol.size = 6;
        if (attribute.u.symbol.symbolid < 0 || attribute.u.symbol.symbolid > 11)
            attribute.u.symbol.symbolid = 0;
        break;
    default:
        break;
    }
}

void dpDrawSymbolAtPoint(const zyl::displayattribute &attribute, const Pt3d &point) {
    GlDrawStateSaver saver;
    saver.Set(1, 1, false);
    grSetColorRGB(zyl::Color4{attribute.color.r, attribute.color.g, attribute.color.b, 0});
    grDrawPointSymbol(point, attribute.u.symbol.symbolid, attribute.u.symbol.size);
}

void dpApplyLineOptionAttribute(const EDispAttLine &attribute) {
    const zyl::Color4 colour = attribute.GetColor();
    grSetColorRGB(zyl::Color4{colour.r, colour.g, colour.b, 0});
    grSetPolygonStipple(false);
    switch (attribute.GetKind()) {
    case 1:
        grSetPointSize(attribute.width);
        break;
    case 2:
        grSetLineStyle(attribute.style, attribute.width);
        break;
    case 4:
        grSetLineStyle(0, 2);
        break;
    default:
        break;
    }
}
