#include "source/display/dpDispAttCopy.h"

#include <memory>

void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAtt &to) {
    to.Set(from.on, from.color);
}

void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttPoint &to) {
    to.SetAll(from.on, from.color, from.u.point.radius);
}

void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttLine &to) {
    to.SetAll(from.on, from.color, from.u.line.width, from.u.line.style);
}

void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttSymbol &to) {
    to.SetAll(from.on, from.color, from.u.symbol.size, from.u.symbol.symbolid);
}

void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttFill &to) {
    to.SetAll(from.on, from.color, from.u.kind5.first);
}

void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttFont &to) {
    to.SetAll(from.on, from.color, from.m_font);
}

void dpCopyFromDispAtt(const EDispAtt &from, zyl::displayattribute &to) {
    to.on = from.GetDisplay();
    to.color = from.GetColor();
}

void dpCopyFromDispAtt(const EDispAttPoint &from, zyl::displayattribute &to) {
    dpCopyFromDispAtt(static_cast<const EDispAtt &>(from), to);
    to.u.point.radius = from.radius;
}

void dpCopyFromDispAtt(const EDispAttLine &from, zyl::displayattribute &to) {
    dpCopyFromDispAtt(static_cast<const EDispAtt &>(from), to);
    to.u.line.width = from.width;
    to.u.line.style = from.style;
}

void dpCopyFromDispAtt(const EDispAttSymbol &from, zyl::displayattribute &to) {
    dpCopyFromDispAtt(static_cast<const EDispAtt &>(from), to);
    to.u.symbol.size = from.size;
    to.u.symbol.symbolid = from.symbolId;
}

void dpCopyFromDispAtt(const EDispAttFill &from, zyl::displayattribute &to) {
    dpCopyFromDispAtt(static_cast<const EDispAtt &>(from), to);
    to.u.kind5.first = from.pattern;
}

void dpCopyFromDispAtt(const EDispAttFont &from, zyl::displayattribute &to) {
    dpCopyFromDispAtt(static_cast<const EDispAtt &>(from), to);
    if (to.m_font)
        *to.m_font = from.font;
    else
        to.m_font = std::make_shared<zyl::Font>(from.font);
}
