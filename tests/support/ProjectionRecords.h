#pragma once

#include "Shared1/latlon/LaCoordinateSystem.h"

namespace yvd_test {

// UTM zone 12 north on WGS 84, in metres.
inline const GmProjection kUtm12 =
    GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 12}});

// A coordinate system holding the record.
inline zyl::LaCoordinateSystem Global(const GmProjection &record) {
    zyl::LaCoordinateSystem system;
    system.SetProjection(record);
    return system;
}

} // namespace yvd_test
