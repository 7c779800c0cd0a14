#include "source/display/dpDisplayAttributes.h"

#include "shared/graphics/grReservedColors.h"
#include "source/Main/frameCurrentModule.h"

int g_displaytree = 0;

zyl::displayattribute g_rivhydschematt;
zyl::displayattribute g_rivhydschlineatt;
zyl::displayattribute g_rivhydrchnameatt;
zyl::displayattribute g_rivhydxsecnameatt;
zyl::displayattribute g_rivhydbcatt;
zyl::displayattribute g_rivhydiconatt;
zyl::displayattribute g_rivhydgeolineatt;
zyl::displayattribute g_rivhydxsecicon = dpShownReservedAttribute(zyl::SYMBOL_ATT, 12, 0, 10);
zyl::displayattribute g_rivhydreachicon = dpShownReservedAttribute(zyl::SYMBOL_ATT, 4, 2, 10);
zyl::displayattribute g_rivhydlinkicon = dpShownReservedAttribute(zyl::SYMBOL_ATT, 16, 3, 10);
zyl::displayattribute g_rivhydnodeicon = dpShownReservedAttribute(zyl::SYMBOL_ATT, 6, 1, 10);

zyl::displayattribute dpHiddenDisplayAttribute() {
    zyl::displayattribute attribute;
    attribute.on = false;
    return attribute;
}
zyl::displayattribute g_xoratt;
zyl::displayattribute g_inactivecoverageatt;

zyl::displayattribute dpHiddenGridAttribute(int type, int reservedColour, int a, int b) {
    zyl::displayattribute attribute = dpShownReservedAttribute(type, reservedColour, a, b);
    attribute.on = false;
    return attribute;
}

zyl::displayattribute dpShownReservedAttribute(int type, int reservedColour, int a, int b) {
    zyl::displayattribute attribute;
    const zyl::Color4 colour = grReservedColorRGB(reservedColour);
    dpInitDisplayAttribute(attribute, type, colour.r, colour.g, colour.b, 0, a, b);
    return attribute;
}

bool g_snaptogrid = false;

void dpInitDisplayAttribute(zyl::displayattribute &attribute, int type, std::uint8_t red,
                            std::uint8_t green, std::uint8_t blue, std::uint8_t fourth, int a,
                            int b) {
    attribute.type = type;
    attribute.color = zyl::Color4{red, green, blue, fourth};
    switch (type) {
    case zyl::POINT_ATT:
        attribute.u.point.radius = b;
        break;
    case zyl::LINE_ATT:
        attribute.u.line.style = a;
        attribute.u.line.width = b;
        break;
    case zyl::SYMBOL_ATT:
        attribute.u.symbol.symbolid = a;
        attribute.u.symbol.size = b;
        break;
    default:
        break;
    }
}

bool dpGetDrawModeFlags() {
    constexpr int kHydrologicModule = 3;
    return g_displaytree == 1 ||
           (g_displaytree == 0 && frameGetCurrentModule() == kHydrologicModule);
}

zyl::displayattribute *dpGetRiverSchematicAttribute(int code) {
    switch (code) {
    case 2003:
        return &g_rivhydschematt;
    case 2004:
        return &g_rivhydschlineatt;
    case 2006:
        return &g_rivhydrchnameatt;
    case 2007:
        return &g_rivhydxsecnameatt;
    case 2008:
        return &g_rivhydbcatt;
    case 2011:
        return &g_rivhydiconatt;
    case 2012:
        return &g_rivhydgeolineatt;
    default:
        return nullptr;
    }
}

void dpGetRiverSchematicColor(int code, zyl::Color4 &colour) {
    if (const zyl::displayattribute *attribute = dpGetRiverSchematicAttribute(code))
        colour = attribute->color;
}

bool dpIsRiverSchematicShown(int code) {
    const zyl::displayattribute *attribute = dpGetRiverSchematicAttribute(code);
    return attribute && attribute->on;
}

int dpGetRiverSchematicLineValue(int code, int which) {
    const zyl::displayattribute *attribute = dpGetRiverSchematicAttribute(code);
    if (!attribute || attribute->type != zyl::LINE_ATT)
        return 0;
    if (which == 1)
        return attribute->u.line.width;
    if (which == 2)
        return attribute->u.line.style;
    return 0;
}

std::shared_ptr<zyl::Font> dpGetRiverSchematicFont(int code) {
    if (const zyl::displayattribute *attribute = dpGetRiverSchematicAttribute(code))
        return std::make_shared<zyl::Font>(*attribute->m_font);
    return zyl::GetDefaultFontRecord();
}

int dpRiverIconMode() { return g_rivhydiconatt.on ? 3 : 0; }
