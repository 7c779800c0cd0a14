#include "Shared1/latlon/LaCoordinateSystem.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/latlon/WktRegistry.h"
#include "zylng/geometry/Pt.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <strings.h>

namespace zyl {

namespace {

enum State : int32_t { kUnset = 0, kLocal = 1, kGlobal = 2 };

const GmProjectionInfo *FindProjectionSystem(int16_t a_projSys) {
    for (const GmProjectionInfo &info : GM_GetAvailableProjectionList())
        if (info.mProjSys == a_projSys)
            return &info;
    return nullptr;
}

const GmNamedCode *FindCode(const std::vector<GmNamedCode> &a_list, double a_code) {
    for (const GmNamedCode &entry : a_list)
        if (entry.code == a_code)
            return &entry;
    return nullptr;
}

bool NearlyEqual(double a_x, double a_y) {
    return std::fabs((a_x + a_y) * 1.1920928955078125e-7) >= std::fabs(a_x - a_y);
}

std::string StreamedNumber(double a_value) {
    std::ostringstream stream;
    stream << a_value;
    return stream.str();
}

} // namespace

struct LaCoordinateSystem::impl {
    GmProjection projection;
    int32_t vertDatum = LAVERT_NOVERT;
    int16_t vertUnits = GM_PRJ_UNIT_UNKNOWN;
    int32_t state = kUnset;
    bool isCurrent = false;
};

LaCoordinateSystem::LaCoordinateSystem(bool a_isCurrent) : m_impl(std::make_unique<impl>()) {
    m_impl->state = a_isCurrent ? kLocal : kUnset;
    m_impl->isCurrent = a_isCurrent;
}

LaCoordinateSystem::LaCoordinateSystem(const LaCoordinateSystem &a_other)
    : m_impl(std::make_unique<impl>(*a_other.m_impl)) {
    m_impl->isCurrent = false;
}

LaCoordinateSystem::~LaCoordinateSystem() = default;

LaCoordinateSystem &LaCoordinateSystem::operator=(const LaCoordinateSystem &a_other) {
    if (this == &a_other)
        return *this;
    m_impl->vertUnits = a_other.m_impl->vertUnits;
    // The current system keeps its state, and with it the record that goes
    // with that state, when it is given an unset system.
    if (!(m_impl->isCurrent && a_other.m_impl->state == kUnset)) {
        m_impl->projection = a_other.m_impl->projection;
        m_impl->state = a_other.m_impl->state;
    }
    m_impl->vertDatum = m_impl->state == kGlobal ? a_other.m_impl->vertDatum : LAVERT_NOVERT;
    return *this;
}

bool LaCoordinateSystem::GetProjected() const {
    return m_impl->isCurrent || m_impl->state != kUnset;
}

bool LaCoordinateSystem::IsGlobalProjection() const { return m_impl->state == kGlobal; }

bool LaCoordinateSystem::IsGeographic() const {
    return m_impl->state == kGlobal && m_impl->projection.mProjSys == GM_PRJ_GEO;
}

int16_t LaCoordinateSystem::HorizUnits() const {
    switch (m_impl->state) {
    case kUnset:
        return m_impl->isCurrent ? m_impl->projection.mUnit
                                 : LaLatlon::CurrentCoordSys().HorizUnits();
    case kLocal:
        return m_impl->projection.mUnit;
    default:
        return LaGlobalUnitCode(m_impl->projection.mUnit);
    }
}

int16_t LaCoordinateSystem::LocalHorizUnits() const {
    int16_t units = HorizUnits();
    return LaIsLocalUnit(units) ? units : GM_PRJ_UNIT_METERS;
}

int32_t LaCoordinateSystem::VertDatum() const {
    if (m_impl->state == kUnset && !m_impl->isCurrent)
        return LaLatlon::CurrentCoordSys().VertDatum();
    return m_impl->vertDatum;
}

int16_t LaCoordinateSystem::VertUnits() const {
    if (m_impl->state == kUnset && !m_impl->isCurrent)
        return LaLatlon::CurrentCoordSys().VertUnits();
    return m_impl->vertUnits;
}

void LaCoordinateSystem::GetProjection(GmProjection &a_projection) const {
    a_projection = m_impl->projection;
}

bool LaCoordinateSystem::operator==(const LaCoordinateSystem &a_other) const {
    const impl &a = *m_impl;
    const impl &b = *a_other.m_impl;
    if (a.state != b.state || a.vertDatum != b.vertDatum || a.vertUnits != b.vertUnits)
        return false;
    if (a.state == kUnset)
        return true;
    if (a.state == kLocal)
        return HorizUnits() == a_other.HorizUnits();
    const GmProjection &p = a.projection;
    const GmProjection &q = b.projection;
    if (p.mProjSys != q.mProjSys || p.mDatum != q.mDatum || p.mUnit != q.mUnit ||
        p.mNumAttrs != q.mNumAttrs)
        return false;
    for (uint32_t i = 0; i < p.mNumAttrs && i < GM_MAX_PROJ_ATTR; ++i)
        if (p.mAttrList[i].mAttr != q.mAttrList[i].mAttr ||
            !NearlyEqual(p.mAttrList[i].mValue, q.mAttrList[i].mValue))
            return false;
    return true;
}

bool LaCoordinateSystem::operator!=(const LaCoordinateSystem &a_other) const {
    return !(*this == a_other);
}

void LaCoordinateSystem::SetProjection(const GmProjection &a_projection) {
    if (a_projection.mProjSys == GM_PRJ_NONE)
        return;
    m_impl->projection = a_projection;
    m_impl->state = kGlobal;
}

void LaCoordinateSystem::SetLocal(int16_t a_unit) {
    m_impl->state = kLocal;
    SetLocalUnits(a_unit);
}

void LaCoordinateSystem::SetLocalUnits(int16_t a_unit) {
    if (m_impl->state == kGlobal)
        return;
    if (LaIsLocalUnit(a_unit))
        m_impl->projection.mUnit = a_unit;
    else if (LaIsLocalUnit(m_impl->vertUnits))
        m_impl->projection.mUnit = m_impl->vertUnits;
    else
        m_impl->projection.mUnit = GM_PRJ_UNIT_US_FEET;
}

void LaCoordinateSystem::SetUndefined() {
    if (!m_impl->isCurrent)
        m_impl->state = kUnset;
}

void LaCoordinateSystem::SetVertDatum(int32_t a_datum) { m_impl->vertDatum = a_datum; }

void LaCoordinateSystem::SetVertUnits(int16_t a_unit) { m_impl->vertUnits = a_unit; }

std::string LaCoordinateSystem::ProjectionDescription(bool a_withVertical) const {
    const GmProjection &projection = m_impl->projection;
    const GmProjectionInfo *info = FindProjectionSystem(projection.mProjSys);
    if (!info)
        return "Error: invalid projection system: " + std::to_string(projection.mProjSys);
    // A system known by its WKT is named by it.
    std::optional<latlon::WktSystem> wkt = latlon::WktSystemOfRecord(projection);
    std::string text = wkt && !wkt->name.empty() ? wkt->name : info->mName;
    if (text == "State Plane Coordinate System (NAD27)")
        text = "State Plane Coordinate System";

    bool zoneWritten = false;
    for (uint32_t i = 0; i < projection.mNumAttrs && i < GM_MAX_PROJ_ATTR && !zoneWritten; ++i) {
        const GmProjAttrValue &attr = projection.mAttrList[i];
        for (const GmNamedCode &known : info->mAttrs) {
            if (known.code != attr.mAttr || strcasecmp(known.name.c_str(), "zone") != 0)
                continue;
            if (const GmNamedCode *zone = FindCode(info->mZones, attr.mValue))
                text += ", \nZone: " + zone->name;
            else
                text += ", \nZone " + StreamedNumber(attr.mValue);
            zoneWritten = true;
            break;
        }
    }
    if (!zoneWritten)
        text += ", \nZone ";

    if (const GmNamedCode *datum = FindCode(info->mDatums, projection.mDatum)) {
        text += ", \n" + datum->name;
    } else if (wkt && !wkt->datumName.empty()) {
        text += ", \n" + wkt->datumName;
    } else {
        const std::vector<GmProjectionInfo> &list = GM_GetAvailableProjectionList();
        const GmNamedCode *found = nullptr;
        for (size_t i = 0; i < list.size() && !found; ++i)
            if ((found = FindCode(list[i].mDatums, projection.mDatum)))
                text += ", \nDatum from system " + std::to_string(i) + ": " + found->name;
        if (!found)
            text += ", \nUnknown datum " + std::to_string(projection.mDatum);
    }

    if (const GmNamedCode *unit = FindCode(info->mUnits, projection.mUnit))
        text += ", \n" + unit->name;
    else
        text += ", \nUnit " + std::to_string(projection.mUnit);

    if (a_withVertical) {
        text += " \n!";
        if (projection.mProjSys != GM_PRJ_NONE) {
            if (VertDatum() == LAVERT_NGVD29)
                text += "NGVD 29";
            else if (VertDatum() == LAVERT_NAVD88)
                text += "NAVD 88";
        }
        int16_t units = VertUnits();
        if (units == GM_PRJ_UNIT_US_FEET || units == LA_UNIT_INTL_FEET)
            text += ", " + LaUnitName(units);
        else
            text += ", Meters";
    }
    return text;
}

std::string LaCoordinateSystem::DescriptionText() const {
    if (IsGlobalProjection())
        return ProjectionDescription(false);
    std::string text = "No projection";
    if (!GetProjected())
        return text;
    switch (HorizUnits()) {
    case GM_PRJ_UNIT_METERS:
        return text + ", Meters";
    case LA_UNIT_CENTIMETERS:
        return text + ", Centimeters";
    case GM_PRJ_UNIT_US_FEET:
    case LA_UNIT_INTL_FEET:
        return text + ", " + LaUnitName(HorizUnits());
    case LA_UNIT_INCHES:
        return text + ", Inches";
    default:
        return text;
    }
}

namespace {

struct Dms {
    double degrees, minutes, seconds;
};

Dms ToDms(double a_value) {
    double fraction = a_value - std::trunc(a_value);
    Dms dms{std::trunc(a_value), std::fabs(std::trunc(fraction * 60)),
            std::fabs((fraction * 60 - std::trunc(fraction * 60)) * 60)};
    if (std::fabs(dms.seconds - 60) < 1e-6) {
        dms.seconds = 0;
        dms.minutes += 1;
    }
    if (std::fabs(dms.minutes - 60) < 1e-6) {
        dms.minutes = 0;
        // Keep the sign of a value that had no whole degrees.
        dms.degrees = a_value < 0 ? dms.degrees - 1 : dms.degrees + 1;
    }
    return dms;
}

} // namespace

std::string LaCoordinateSystem::LatLonString(double a_x, double a_y) const {
    if (!IsGlobalProjection())
        return {};
    Pt3d point(a_x, a_y, 0);
    LaGetLatlon().ConvertToGeographic(&point, nullptr, 0, *this, -1);
    Dms lat = ToDms(point.y);
    Dms lon = ToDms(point.x);
    return laFormatLatLonString(lat.degrees, lat.minutes, lat.seconds, lon.degrees, lon.minutes,
                                lon.seconds);
}

bool LaCoordinateSystem::SetProjectionFromWKT(const std::string &a_wkt) {
    GmProjection loaded;
    if (GM_LoadProjectionText(a_wkt, &loaded) != 0)
        return false;
    if (loaded.mProjSys != GM_PRJ_NONE) {
        m_impl->projection = loaded;
        m_impl->state = kGlobal;
    }
    return true;
}

std::string LaCoordinateSystem::ProjectionString() const {
    if (!IsGlobalProjection())
        return {};
    char buffer[3000];
    if (GM_SaveProjectionToString(&m_impl->projection, buffer, sizeof buffer, 0) != 0)
        return {};
    return buffer;
}

bool LaCoordinateSystem::SaveProjectionFile(const std::string &a_path) const {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(a_path, native) ||
        GM_SaveProjectionToFile(native.c_str(), &m_impl->projection, 0) != 0)
        return false;
    std::shared_ptr<LaCallbacks> callbacks = LaGetCallbacks(nullptr, false);
    if (IsGlobalProjection() && (!callbacks || callbacks->AppendVerticalToPrj()))
        LaAppendVerticalToPrjFile(VertDatum(), VertUnits(), a_path);
    return true;
}

std::string laFormatLatLonString(double a_latDegrees, double a_latMinutes, double a_latSeconds,
                                 double a_lonDegrees, double a_lonMinutes, double a_lonSeconds) {
    std::ostringstream text;
    text << std::fabs(a_latDegrees) << "\xBA " << a_latMinutes << "' " << a_latSeconds << "\" "
         << (std::signbit(a_latDegrees) ? "S" : "N") << ", " << std::fabs(a_lonDegrees) << "\xBA "
         << a_lonMinutes << "' " << a_lonSeconds << "\" "
         << (std::signbit(a_lonDegrees) ? "W" : "E");
    return text.str();
}

int16_t LaValidUnitForProjection(const GmProjection &a_projection) {
    const GmProjectionInfo *info = FindProjectionSystem(a_projection.mProjSys);
    if (!info || info->mUnits.empty() || FindCode(info->mUnits, a_projection.mUnit))
        return a_projection.mUnit;
    return static_cast<int16_t>(info->mUnits.front().code);
}

} // namespace zyl
