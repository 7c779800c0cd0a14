#include "source/display/dpCopyDispAtt.h"

#include <memory>

void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttPoint &to) {
    to.SetAll(from.on, from.color, from.u.point.radius);
}
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttSymbol &to) {
    to.SetAll(from.on, from.color, from.u.symbol.size, from.u.symbol.symbolid);
}
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttLine &to) {
    to.SetAll(from.on, from.color, from.u.line.width, from.u.line.style);
}
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttFont &to) {
    to.SetAll(from.on, from.color, from.m_font);
}
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttFill &to) {
    to.SetAll(from.on, from.color, from.u.kind5.first);
}

void dpCopyDispAtt(const EDispAttPoint &from, zyl::displayattribute &to) {
    to.on = from.GetDisplay();
    to.color = from.GetColor();
    to.u.point.radius = from.radius;
}
void dpCopyDispAtt(const EDispAttSymbol &from, zyl::displayattribute &to) {
    to.on = from.GetDisplay();
    to.color = from.GetColor();
    to.u.symbol.size = from.size;
    to.u.symbol.symbolid = from.symbolId;
}
void dpCopyDispAtt(const EDispAttLine &from, zyl::displayattribute &to) {
    to.on = from.GetDisplay();
    to.color = from.GetColor();
    to.u.line.width = from.width;
    to.u.line.style = from.style;
}
void dpCopyDispAtt(const EDispAttFont &from, zyl::displayattribute &to) {
    to.on = from.GetDisplay();
    to.color = from.GetColor();
    to.m_font = std::make_shared<zyl::Font>(from.font);
}
void dpCopyDispAtt(const EDispAttFill &from, zyl::displayattribute &to) {
    to.on = from.GetDisplay();
    to.color = from.GetColor();
    to.u.kind5.first = from.pattern;
}
