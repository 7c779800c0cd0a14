#include "source/display/ELegend.h"

#include "Shared1/settings/SettingsAccess.h"

void ELegend::Serialize(bool write) {
    if (!stSettingsHasModule(m_section) && !write)
        return;
    stGetBoolSetting(m_section, "visible", visible, write, false);
    stGetIntSetting(m_section, "location", location, write, false);
    stGetFontSetting(m_section, "font", font, write, false);
    stGetDoubleSetting(m_section, "xLoc", xLoc, write, false);
    stGetDoubleSetting(m_section, "yLoc", yLoc, write, false);
    stGetDoubleSetting(m_section, "zLoc", zLoc, write, false);
    stGetStdStringSetting(m_section, "title", title, write, false);
    stGetColorSetting(m_section, "fontcolor", fontcolor, write, false);
}
