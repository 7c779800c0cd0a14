#pragma once

#include "Shared1/latlon/LaCoordinateSystem.h"

namespace yvd_test {

// A coordinate system holding the record.
inline zyl::LaCoordinateSystem Global(const GmProjection &record) {
    zyl::LaCoordinateSystem system;
    system.SetProjection(record);
    return system;
}

} // namespace yvd_test
