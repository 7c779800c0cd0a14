#include "shared/general/gnGroundDistance.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"

#include <cmath>

double gnGroundDistance(const Pt3d &a_first, const Pt3d &a_second,
                        const zyl::LaCoordinateSystem &a_system) {
    Pt3d first = a_first;
    Pt3d second = a_second;
    zyl::LaCoordinateSystem utm;
    zyl::LaLatlon &latlon = LaGetLatlon();
    if (latlon.ConvertToUtm(first, a_system, utm) &&
        !latlon.ConvertSingleCoord(second, a_system, utm)) {
        // Half converted would mix two systems.
        first = a_first;
        second = a_second;
    }
    return std::hypot(first.x - second.x, first.y - second.y);
}
