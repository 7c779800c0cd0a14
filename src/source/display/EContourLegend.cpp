#include "source/display/EContourLegend.h"

#include "Shared1/settings/SettingsAccess.h"
#include "shared/contours/cnContourOptions.h"

EContourLegend::EContourLegend() : EGeneralLegend("ContourLegend") {
    title = "Bad Programmer";
    itemspacing = 200;
}

void EContourLegend::Draw() { DrawWithTitle(cnGetCurrentContourOptions()->name); }

void EContourLegend::DrawWithTitle(const std::string &title) {
    if (const auto &draw = EContourLegendDrawHook())
        draw(*this, title);
}

void EContourLegend::ExchangeKeys(bool write) {
    EGeneralLegend::ExchangeKeys(write);
    stGetBoolSetting(GetSection(), "LSciNotes", sciNotes, write, false);
}

std::function<void(EContourLegend &, const std::string &)> &EContourLegendDrawHook() {
    static std::function<void(EContourLegend &, const std::string &)> hook;
    return hook;
}
