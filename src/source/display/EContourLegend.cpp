#include "source/display/EContourLegend.h"

#include "Shared1/settings/SettingsAccess.h"

EContourLegend::EContourLegend() : EGeneralLegend("ContourLegend") {
    title = "Bad Programmer";
    itemspacing = 200;
}

void EContourLegend::ExchangeKeys(bool write) {
    EGeneralLegend::ExchangeKeys(write);
    stGetBoolSetting(GetSection(), "LSciNotes", sciNotes, write, false);
}
