#include "source/display/EContourLegend.h"

#include "Shared1/settings/SettingsAccess.h"

EContourLegend::EContourLegend() : EGeneralLegend("ContourLegend") {
    title = "Bad Programmer";
    itemspacing = 200;
}

void EContourLegend::Serialize(bool write) {
    EGeneralLegend::Serialize(write);
    if (!write && !stSettingsHasModule(GetSection()))
        return;
    stGetBoolSetting(GetSection(), "LSciNotes", sciNotes, write, false);
}
