#include "Shared1/latlon/LaCoordSysText.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/latlon/StatePlaneZoneNames.h"

namespace zyl {

LaCoordSysText::LaCoordSysText()
    : m_nad27(latlon::Nad27ZoneNames()), m_nad83(latlon::Nad83ZoneNames()) {}

LaCoordSysText &LaCoordSysText::Instance(const LaCoordinateSystem &a_system) {
    static LaCoordSysText instance;
    instance.m_system = &a_system;
    return instance;
}

LaCoordSysText &LaCoordSysText::Instance(const ECoordinateSystemOld &a_system) {
    static LaCoordSysText instance;
    instance.m_oldSystem = &a_system;
    return instance;
}

std::string LaCoordSysText::LaUnitsText(int a_kind, bool a_metersForGeographic) const {
    // Feet, meter and degree texts by kind; 0xB0 is the degree sign, 0xB2
    // and 0xB3 the superscript two and three.
    static const char *const texts[8][3] = {
        {"ft", "m", "\xB0"},
        {"ft\xB2", "m\xB2", "\xB0\xB2"},
        {"ft\xB3", "m\xB3", "\xB0\xB3"},
        {"ft/s", "m/s", "\xB0/s"},
        {"slug/ft\xB3", "kg/m\xB3", ""},
        {"\xB0"
         "F",
         "\xB0"
         "C",
         ""},
        {"ft\xB2/s", "m\xB2/s", "\xB0\xB2/s"},
        {"ft\xB3/s", "m\xB3/s", "\xB0\xB3/s"},
    };
    if (!m_system || a_kind < 0 || a_kind > 7)
        return {};
    if (m_system->IsGeographic())
        return texts[a_kind][a_metersForGeographic ? 1 : 2];
    switch (m_system->HorizUnits()) {
    case GM_PRJ_UNIT_US_FEET:
    case LA_UNIT_INTL_FEET:
        return texts[a_kind][0];
    case GM_PRJ_UNIT_METERS:
        return texts[a_kind][1];
    default:
        return {};
    }
}

std::string LaCoordSysText::LaVertDatumName() const {
    switch (m_system ? m_system->VertDatum() : -1) {
    case LAVERT_NOVERT:
        return "Local";
    case LAVERT_NGVD29:
        return "NGVD 29 (US)";
    case LAVERT_NAVD88:
        return "NAVD 88 (US)";
    default:
        return {};
    }
}

std::string LaCoordSysText::LaVertUnitAbbrev() const {
    switch (m_system ? m_system->VertUnits() : -1) {
    case GM_PRJ_UNIT_US_FEET:
    case LA_UNIT_INTL_FEET:
        return "ft";
    case GM_PRJ_UNIT_METERS:
        return "m";
    default:
        return {};
    }
}

} // namespace zyl
