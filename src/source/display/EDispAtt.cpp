#include "source/display/EDispAtt.h"

#include "Shared1/settings/SettingsAccess.h"
#include "source/display/dpOptionsFileValues.h"
#include "zydf/ZyWrapGroups.h"

namespace {

std::string DispAttKey(const char *pattern, const std::string &name) {
    const std::string marker = "%s";
    std::string key = pattern;
    key.replace(key.find(marker), marker.size(), name);
    return key;
}

void SerializeDispAttInt(const std::string &section, const char *pattern, const std::string &name,
                         int &value, bool write) {
    stGetIntSetting(section, DispAttKey(pattern, name), value, write, false);
}

} // namespace

void EDispAtt::Serialize(const std::string &section, const std::string &name, bool write) {
    stGetBoolSetting(section, DispAttKey("Display %s", name), m_display, write, false);
    stGetColorSetting(section, DispAttKey("%s Color", name), m_color, write, false);
}

void EDispAtt::Set(bool display, zyl::Color4 colour) {
    m_display = display;
    m_color = colour;
}

void EDispAtt::SetColor(std::uint32_t colour) {
    m_color = zyl::Color4::FromColorRef(colour);
    m_color.f = std::uint8_t(colour >> 24);
}

void EDispAtt::WriteToFile(zf_hid_t parent, const std::string &name, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, name, &group);
    dpWriteOptionInt(group, "Display", m_display ? 1 : 0, compression);
    dpWriteOptionInt(group, "Color: red", m_color.r, compression);
    dpWriteOptionInt(group, "Color: green", m_color.g, compression);
    dpWriteOptionInt(group, "Color: blue", m_color.b, compression);
    WriteKindValues(group, compression);
    zwCloseGroup(group);
}

void EDispAtt::ReadFromFile(zf_hid_t parent, const std::string &name) {
    dpReadOptionsGroup(parent, name.c_str(), [this](zf_hid_t group) {
        int display = 0;
        if (dpReadOptionInt(group, "Display", display))
            m_display = display != 0;
        int red = 0, green = 0, blue = 0;
        const bool hasRed = dpReadOptionInt(group, "Color: red", red);
        const bool hasGreen = dpReadOptionInt(group, "Color: green", green);
        const bool hasBlue = dpReadOptionInt(group, "Color: blue", blue);
        if (hasRed && hasGreen && hasBlue) {
            m_color.r = std::uint8_t(red);
            m_color.g = std::uint8_t(green);
            m_color.b = std::uint8_t(blue);
        }
        ReadKindValues(group);
    });
}

void EDispAttPoint::Serialize(const std::string &section, const std::string &name, bool write) {
    EDispAtt::Serialize(section, name, write);
    SerializeDispAttInt(section, "%s Point Radius", name, radius, write);
}

void EDispAttPoint::SetAll(bool display, zyl::Color4 colour, int newRadius) {
    Set(display, colour);
    radius = newRadius;
}

void EDispAttPoint::WriteKindValues(zf_hid_t group, int compression) const {
    dpWriteOptionInt(group, "Radius", radius, compression);
}

void EDispAttPoint::ReadKindValues(zf_hid_t group) { dpReadOptionInt(group, "Radius", radius); }

void EDispAttLine::Serialize(const std::string &section, const std::string &name, bool write) {
    EDispAtt::Serialize(section, name, write);
    SerializeDispAttInt(section, "%s Line Width", name, width, write);
    SerializeDispAttInt(section, "%s Line Style", name, style, write);
}

void EDispAttLine::SetAll(bool display, zyl::Color4 colour, int newWidth, int newStyle) {
    Set(display, colour);
    width = newWidth;
    style = newStyle;
}

void EDispAttLine::WriteKindValues(zf_hid_t group, int compression) const {
    dpWriteOptionInt(group, "Width", width, compression);
    dpWriteOptionInt(group, "Style", style, compression);
}

void EDispAttLine::ReadKindValues(zf_hid_t group) {
    dpReadOptionInt(group, "Width", width);
    dpReadOptionInt(group, "Style", style);
}

EDispAttFont::EDispAttFont()
    : EDispAtt(Text), font(*zyl::GetDefaultFontRecord()), fillColor(zyl::BackgroundColor()) {}

void EDispAttFont::Serialize(const std::string &section, const std::string &name, bool write) {
    EDispAtt::Serialize(section, name, write);
    stGetFontSetting(section, DispAttKey("%s Text Font", name), font, write, false);
    stGetColorSetting(section, DispAttKey("%s Text Fill", name), fillColor, write, false);
    SerializeDispAttInt(section, "%s Text Use Fill", name, useFill, write);
}

void EDispAttFont::SetAll(bool display, zyl::Color4 colour, std::shared_ptr<zyl::Font> newFont) {
    Set(display, colour);
    if (newFont)
        font = *newFont;
}

void EDispAttSymbol::Serialize(const std::string &section, const std::string &name, bool write) {
    EDispAtt::Serialize(section, name, write);
    SerializeDispAttInt(section, "%s Symbol ID", name, symbolId, write);
    SerializeDispAttInt(section, "%s Symbol Size", name, size, write);
}

void EDispAttSymbol::SetAll(bool display, zyl::Color4 colour, int newSize, int newSymbolId) {
    Set(display, colour);
    size = newSize;
    symbolId = newSymbolId;
}

void EDispAttSymbol::WriteKindValues(zf_hid_t group, int compression) const {
    dpWriteOptionInt(group, "Size", size, compression);
    dpWriteOptionInt(group, "ID", symbolId, compression);
}

void EDispAttSymbol::ReadKindValues(zf_hid_t group) {
    dpReadOptionInt(group, "Size", size);
    dpReadOptionInt(group, "ID", symbolId);
}

void EDispAttFill::Serialize(const std::string &section, const std::string &name, bool write) {
    EDispAtt::Serialize(section, name, write);
    SerializeDispAttInt(section, "%s Fill Pattern", name, pattern, write);
}

void EDispAttFill::SetAll(bool display, zyl::Color4 colour, int newPattern) {
    Set(display, colour);
    pattern = newPattern;
}

void EDispAttFill::WriteKindValues(zf_hid_t group, int compression) const {
    dpWriteOptionInt(group, "Pattern", pattern, compression);
}

void EDispAttFill::ReadKindValues(zf_hid_t group) { dpReadOptionInt(group, "Pattern", pattern); }
