#include "source/display/dpGridDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

namespace {

zyl::displayattribute HiddenGridAttribute(int type, std::uint8_t red, std::uint8_t green,
                                          std::uint8_t blue, int a, int b) {
    zyl::displayattribute attribute = dpHiddenDisplayAttribute();
    dpInitDisplayAttribute(attribute, type, red, green, blue, 0, a, b);
    return attribute;
}

} // namespace

zyl::displayattribute g_2Dgridinactivecellatt = HiddenGridAttribute(zyl::LINE_ATT, 255, 0, 0, 1, 1);
zyl::displayattribute g_2Dgridorientationindicesatt =
    HiddenGridAttribute(zyl::TEXT_ATT, 0, 255, 51, 0, 0);
