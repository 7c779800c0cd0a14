#include "source/display/ELegend.h"

#include "Shared1/settings/SettingsAccess.h"

#include <utility>

ELegend::ELegend(std::string section) : m_section(std::move(section)) {
    if (const auto defaultFont = zyl::GetDefaultFontRecord())
        font = *defaultFont;
}

void ELegend::Serialize(bool write) {
    if (write || stSettingsHasModule(m_section))
        ExchangeKeys(write);
}

void ELegend::ExchangeKeys(bool write) {
    stGetBoolSetting(m_section, "visible", visible, write, false);
    stGetIntSetting(m_section, "location", location, write, false);
    stGetFontSetting(m_section, "font", font, write, false);
    stGetDoubleSetting(m_section, "xLoc", xLoc, write, false);
    stGetDoubleSetting(m_section, "yLoc", yLoc, write, false);
    stGetDoubleSetting(m_section, "zLoc", zLoc, write, false);
    stGetStdStringSetting(m_section, "title", title, write, false);
    stGetColorSetting(m_section, "fontcolor", fontcolor, write, false);
}

void EGeneralLegend::ExchangeKeys(bool write) {
    ELegend::ExchangeKeys(write);
    stGetIntSetting(GetSection(), "itemspacing", itemspacing, write, false);
    stGetIntSetting(GetSection(), "width", width, write, false);
}

void ELegend::CopySettings(const ELegend &source) {
    title = source.title;
    location = source.location;
    font = source.font;
    xLoc = source.xLoc;
    yLoc = source.yLoc;
    zLoc = source.zLoc;
    fontcolor = source.fontcolor;
}

void EGeneralLegend::CopySettings(const ELegend &source) {
    ELegend::CopySettings(source);
    if (const auto *general = dynamic_cast<const EGeneralLegend *>(&source)) {
        itemspacing = general->itemspacing;
        width = general->width;
    }
}
