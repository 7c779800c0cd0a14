#pragma once

#include "Shared1/latlon/LaCoordinateSystem.h"

#include <cstdint>

namespace zyl {

// A coordinate system as older project, map and model data files describe
// it: a kind code with units, ellipsoid, zone and HPGN region.
class ECoordinateSystemOld {
  public:
    ECoordinateSystemOld() = default;
    virtual ~ECoordinateSystemOld() = default;
    ECoordinateSystemOld(const ECoordinateSystemOld &) = default;
    virtual ECoordinateSystemOld &operator=(const ECoordinateSystemOld &) = default;

    bool IsUtm() const;
    bool IsStatePlane() const;
    // The zone of the i-th State Plane zone (NAD 27 list for kind 9, NAD 83
    // for kind 10); unchanged beyond the list or for other kinds.
    void SetZoneByIndex(int a_index);
    // A new system; unset systems keep the vertical datum and units too.
    LaCoordinateSystem ToCoordinateSystem() const;

    int32_t m_kind = 0;
    int32_t m_horizUnits = 0;
    int32_t m_vertDatum = 0;
    int32_t m_vertUnits = 0;
    int32_t m_northern = 1;
    int32_t m_ellipsoid = 5;
    double m_majorAxis = 6378206.4;
    double m_minorAxis = 6356583.8;
    int32_t m_hpgnRegion = 0;
    double m_pointLatitude = 0;
    double m_pointLongitude = 0;
    int32_t m_zone = 0;
};

// The engine's datum for a built-in ellipsoid (0..32).
int16_t LaDatumOfEllipsoid(int a_index);
// The datum of an HPGN region; -1 for none.
int16_t LaDatumOfHpgnRegion(int a_index);

} // namespace zyl
