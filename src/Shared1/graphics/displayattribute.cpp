#include "Shared1/graphics/displayattribute.h"

namespace zyl {

displayattribute::displayattribute() : m_font(std::make_shared<Font>()) { u.line.width = 1; }

displayattribute &displayattribute::operator=(const displayattribute &other) {
    if (this == &other)
        return *this;
    on = other.on;
    color = other.color;
    type = other.type;
    switch (type) {
    case POINT_ATT:
    case FILL_ATT:
        u.point.radius = other.u.point.radius;
        break;
    case LINE_ATT:
        u.line.width = other.u.line.width;
        u.line.style = other.u.line.style;
        break;
    case TEXT_ATT:
        m_font = other.m_font;
        u.text.spacing = other.u.text.spacing;
        u.text.fill = other.u.text.fill;
        u.text.autoformat = other.u.text.autoformat;
        u.text.scientific = other.u.text.scientific;
        u.text.precision = other.u.text.precision;
        break;
    case SYMBOL_ATT:
        u.kind4.first = other.u.kind4.first;
        u.kind4.second = other.u.kind4.second;
        u.kind4.third = other.u.kind4.third;
        break;
    default:
        break;
    }
    return *this;
}

} // namespace zyl
