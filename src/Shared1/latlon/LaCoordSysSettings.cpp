#include "Shared1/latlon/LaCoordSysSettings.h"

#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/latlon/WktRegistry.h"
#include "Shared1/settings/SettingsAccess.h"

#include <QLocale>

#include <algorithm>
#include <optional>
#include <string>

namespace zyl {

namespace {

const char *const kSection = "Coords";

// A 16-bit field through an integer setting; a wider stored number keeps
// its low 16 bits.
void Exchange16(const char *a_key, int16_t &a_value, bool a_write) {
    int value = a_value;
    stGetIntSetting(kSection, a_key, value, a_write, false);
    if (!a_write)
        a_value = static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// A record that names its system by the key of its WKT needs the text,
// which lives in one process only: it is stored beside the record, and
// reading registers it again (and takes the record it gives).
void ExchangeWkt(GmProjection &a_projection, bool a_write) {
    if (a_write) {
        if (std::optional<latlon::WktSystem> system = latlon::WktSystemOfRecord(a_projection))
            stGetStdStringSetting(kSection, "wkt", system->wkt, true, false);
        return;
    }
    std::string wkt;
    GmProjection loaded;
    if (stGetStdStringSetting(kSection, "wkt", wkt, false, false) &&
        GM_LoadProjectionText(wkt, &loaded) == 0)
        a_projection = loaded;
}

bool LocaleIsImperial() {
    QLocale::MeasurementSystem system = QLocale().measurementSystem();
    return system == QLocale::ImperialUSSystem || system == QLocale::ImperialUKSystem;
}

} // namespace

void LaCoordSysSettings(bool a_write) {
    LaCoordinateSystem &current = LaLatlon::CurrentCoordSys();
    if (!a_write) {
        current = LaCoordinateSystem();
        int16_t units = LocaleIsImperial() ? GM_PRJ_UNIT_US_FEET : GM_PRJ_UNIT_METERS;
        current.SetLocalUnits(units);
        current.SetVertUnits(units);
        LaDisplayProjectionChosen = false;
    }

    LaCoordinateSystem system(current);
    stSettingsHasModule(kSection);

    bool local = !system.IsGlobalProjection();
    if (!a_write)
        local = true;
    stGetBoolSetting(kSection, "local", local, a_write, false);

    int horizIndex = LaSettingsUnitIndex(system.HorizUnits());
    int vertIndex = LaSettingsUnitIndex(system.VertUnits());
    stGetIntSetting(kSection, "horizunits", horizIndex, a_write, false);
    stGetIntSetting(kSection, "vertunits", vertIndex, a_write, false);
    int16_t horizUnits = LaSettingsUnitCode(horizIndex);
    int16_t vertUnits = LaSettingsUnitCode(vertIndex);
    if (!a_write) {
        if (horizUnits == GM_PRJ_UNIT_UNKNOWN)
            horizUnits = vertUnits == GM_PRJ_UNIT_US_FEET || vertUnits == GM_PRJ_UNIT_METERS
                             ? vertUnits
                             : GM_PRJ_UNIT_METERS;
        if (vertUnits == GM_PRJ_UNIT_UNKNOWN)
            vertUnits = horizUnits;
    }
    system.SetLocalUnits(horizUnits);

    int vertDatum = system.VertDatum();
    stGetIntSetting(kSection, "vertdatum", vertDatum, a_write, false);
    system.SetVertDatum(vertDatum);

    if (vertUnits != GM_PRJ_UNIT_US_FEET && vertUnits != GM_PRJ_UNIT_METERS &&
        vertUnits != LA_UNIT_INTL_FEET)
        vertUnits = GM_PRJ_UNIT_METERS;
    system.SetVertUnits(vertUnits);

    GmProjection projection;
    system.GetProjection(projection);
    for (int i = 0; i < GM_MAX_PROJ_ATTR; ++i) {
        std::string index = std::to_string(i);
        Exchange16(("mAttrStr" + index).c_str(), projection.mAttrList[i].mAttr, a_write);
        stGetDoubleSetting(kSection, "mValueStr" + index, projection.mAttrList[i].mValue, a_write,
                           false);
    }
    Exchange16("mDatum", projection.mDatum, a_write);
    int numAttrs = static_cast<int>(projection.mNumAttrs);
    stGetIntSetting(kSection, "mNumAttrs", numAttrs, a_write, false);
    // A stored count beyond the record's entries would read past them.
    projection.mNumAttrs = static_cast<uint32_t>(std::clamp(numAttrs, 0, GM_MAX_PROJ_ATTR));
    Exchange16("mProjSys", projection.mProjSys, a_write);
    Exchange16("mUnit", projection.mUnit, a_write);
    if (projection.mProjSys == GM_PRJ_WKT)
        ExchangeWkt(projection, a_write);
    if (a_write)
        return;

    system.SetProjection(projection);
    if (local)
        system.SetLocal(horizUnits);

    static const bool connected = [] {
        LaGetLatlon().ConnectCurrentChanged(LaPushProjectionToSdk);
        return true;
    }();
    (void)connected;
    LaGetLatlon().SetCurrentCoordSys(system);
    LaPushProjectionToSdk();
}

} // namespace zyl
