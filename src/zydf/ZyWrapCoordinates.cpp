#include "zydf/ZyWrapCoordinates.h"

#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/util/ZYexception.h"
#include "zydf/ZfCoordinates.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"
#include "zydf/ZyWrapErrors.h"

#include <vector>

bool zwWriteCoordinateSystem(const zyl::LaCoordinateSystem &system, zf_hid_t parent) {
    zf_hid_t group = -1;
    try {
        // A group left from an earlier system would keep its "WKT" or "Local".
        bool exists;
        {
            ZftSilence silence;
            exists = H5Lexists(parent, "Coordinates", H5P_DEFAULT) > 0;
        }
        if (exists)
            zwCheckResult(H5Ldelete(parent, "Coordinates", H5P_DEFAULT), parent);
        if (zfCreateCoordinateGroup(parent, &group) <= 0)
            zwiThrowFileError(parent);
        if (system.GetProjected() && !system.IsGlobalProjection())
            zwCheckResult(zfSetCoordinateLocal(group, true), group);
        else if (system.IsGlobalProjection())
            zwCheckResult(zfSetCoordinateWkt(group, system.ProjectionString().c_str()), group);
        zwCheckResult(zfSetHorizontalUnits(group, zyl::LaIndexFromUnits(system.HorizUnits())),
                      group);
        zwCheckResult(zfSetVerticalDatum(group, system.VertDatum()), group);
        zwCheckResult(zfSetVerticalUnits(group, zyl::LaIndexFromUnits(system.VertUnits())), group);
        zwCheckResult(zfCloseGroup(group), parent);
        return true;
    } catch (const zyl::ZYFileError &) {
        if (group > 0)
            zfCloseGroup(group);
        return false;
    }
}

namespace {

void zwiReadVersion2(zyl::LaCoordinateSystem &system, zf_hid_t group) {
    bool local = false;
    bool exists = false;
    zftAttributeExists(group, "Local", &exists);
    if (exists)
        zfGetCoordinateLocal(group, &local);
    int wktLength = 0;
    zftAttributeExists(group, "WKT", &exists);
    if (!exists || zfGetCoordinateWktSize(group, &wktLength) < 0)
        wktLength = 0;
    int horizontalIndex = -1, verticalIndex = -1;
    zwCheckResult(zfGetHorizontalUnits(group, &horizontalIndex), group);
    zwCheckResult(zfGetVerticalUnits(group, &verticalIndex), group);
    const int16_t horizontal = zyl::LaUnitsFromIndex(horizontalIndex);
    const int16_t vertical = zyl::LaUnitsFromIndex(verticalIndex);
    if (horizontal != -1)
        system.SetLocalUnits(horizontal);
    else if (vertical != -1)
        system.SetLocalUnits(vertical);
    if (local && horizontal != -1 && wktLength <= 0) {
        system.SetLocal(horizontal);
    } else if (wktLength <= 0) {
        system.SetUndefined();
    } else {
        std::vector<char> wkt(static_cast<size_t>(wktLength) + 1, '\0');
        zwCheckResult(zfGetCoordinateWkt(group, wkt.data()), group);
        system.SetProjectionFromWKT(wkt.data());
    }
    int datum = 0;
    zwCheckResult(zfGetVerticalDatum(group, &datum), group);
    system.SetVertDatum(datum);
    system.SetVertUnits(vertical != -1 ? vertical : system.HorizUnits());
}

void zwiReadVersion1(zyl::LaCoordinateSystem &system, zf_hid_t group) {
    zyl::ECoordinateSystemOld old;
    int value = 0;
    zwCheckResult(zfGetHorizontalDatum(group, &value), group);
    old.m_kind = value;
    zwCheckResult(zfGetHorizontalUnits(group, &value), group);
    old.m_horizUnits = value;
    zwCheckResult(zfGetVerticalDatum(group, &value), group);
    old.m_vertDatum = value;
    zwCheckResult(zfGetVerticalUnits(group, &value), group);
    old.m_vertUnits = value;
    const auto readEllipse = [&] {
        zwCheckResult(zfGetEllipse(group, &value), group);
        old.m_ellipsoid = value;
    };
    const auto readRadii = [&] {
        if (old.m_ellipsoid != 32)
            return;
        zwCheckResult(zfGetMajorRadius(group, &old.m_majorAxis), group);
        zwCheckResult(zfGetMinorRadius(group, &old.m_minorAxis), group);
    };
    switch (old.m_kind) {
    case 1:
        readEllipse();
        readRadii();
        break;
    case 5: {
        readEllipse();
        bool hasHemisphere = false;
        zftAttributeExists(group, "Latitude", &hasHemisphere);
        if (hasHemisphere && zfGetLatitudeCode(group, &value) >= 0)
            old.m_northern = value != 0 ? 1 : 0;
        readRadii();
        zwCheckResult(zfGetUtmZone(group, &value), group);
        old.m_zone = value;
        break;
    }
    case 6:
    case 7:
        zwCheckResult(zfGetUtmZone(group, &value), group);
        old.m_zone = value;
        break;
    case 8:
    case 11:
        zwCheckResult(zfGetHpgnArea(group, &value), group);
        old.m_hpgnRegion = value;
        break;
    case 9:
    case 10:
        zwCheckResult(zfGetSpcZone(group, &value), group);
        old.m_zone = value;
        break;
    case 12:
        zwCheckResult(zfGetLatitude(group, &old.m_pointLatitude), group);
        zwCheckResult(zfGetLongitude(group, &old.m_pointLongitude), group);
        break;
    default:
        break;
    }
    system = old.ToCoordinateSystem();
}

} // namespace

bool zwReadCoordinateSystem(zyl::LaCoordinateSystem &system, zf_hid_t parent) {
    zf_hid_t group = -1;
    try {
        if (zfOpenCoordinateGroup(parent, &group) < 0)
            throw zyl::ZYFileError();
        int version = 1;
        zfGetCoordinateVersion(group, &version);
        if (version == 2)
            zwiReadVersion2(system, group);
        else
            zwiReadVersion1(system, group);
        const int closed = zfCloseGroup(group);
        group = -1;
        zwCheckResult(closed);
        return true;
    } catch (const zyl::ZYFileError &) {
        if (group > 0)
            zfCloseGroup(group);
        system = zyl::LaCoordinateSystem(false);
        return false;
    }
}
