#include "source/display/dpTreeDisplayAttributes.h"

#include "shared/graphics/grReservedColors.h"
#include "source/display/dpDisplayAttributes.h"

namespace {

// A shown attribute in a reserved colour; a and b as dpInitDisplayAttribute
// takes them.
zyl::displayattribute TreeAttribute(int type, int reservedColour, int a, int b) {
    zyl::displayattribute attribute;
    const zyl::Color4 colour = grReservedColorRGB(reservedColour);
    dpInitDisplayAttribute(attribute, type, colour.r, colour.g, colour.b, 0, a, b);
    return attribute;
}

} // namespace

zyl::displayattribute g_outlettreeatt = TreeAttribute(zyl::SYMBOL_ATT, 3, 0, 8);
zyl::displayattribute g_sinktreeatt = TreeAttribute(zyl::SYMBOL_ATT, 15, 6, 8);
zyl::displayattribute g_sourcetreeatt = TreeAttribute(zyl::SYMBOL_ATT, 1, 5, 8);
zyl::displayattribute g_reservoirtreeatt = TreeAttribute(zyl::SYMBOL_ATT, 12, 3, 8);
zyl::displayattribute g_basintreeatt = TreeAttribute(zyl::SYMBOL_ATT, 5, 1, 8);
zyl::displayattribute g_diversiontreeatt = TreeAttribute(zyl::SYMBOL_ATT, 6, 2, 8);
zyl::displayattribute g_displayoutletconnections = TreeAttribute(zyl::LINE_ATT, 12, 0, 2);
zyl::displayattribute g_displaybasinconnections = TreeAttribute(zyl::LINE_ATT, 1, 0, 2);
zyl::displayattribute g_displaydivertconnections = TreeAttribute(zyl::LINE_ATT, 11, 0, 1);
zyl::displayattribute g_hectreenamesatt = TreeAttribute(zyl::TEXT_ATT, 1, 0, 0);
zyl::displayattribute g_basincentroidatt = TreeAttribute(zyl::SYMBOL_ATT, 1, 0, 8);
int g_displayhydroicons = 0;
