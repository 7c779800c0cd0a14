#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl {

class LaCoordinateSystem;

// The conversion of one typed point between two systems as the single-point
// reprojection shows it while the user types.
struct LaSinglePointConversion {
    enum class Status {
        converted,
        // The two sides cannot be converted into each other ("Invalid
        // conversion selected").
        refused,
        // The engine could not convert the point ("Invalid Coordinates").
        failed,
    };
    // x and y; a failed projection fails z as well.
    Status horizontal = Status::converted;
    // z: refused when one side has a vertical datum and the other none (z
    // is then converted without a shift); failed when no datum-shift grid
    // covers the point.
    Status vertical = Status::converted;
    Pt3d point;

    // True when the whole point is a result to keep.
    bool Succeeded() const { return horizontal == Status::converted && vertical != Status::failed; }
};

// Converts the point from one system into the other. A side that is no
// global projection has no projection: one such side refuses the
// conversion, two convert by their units. When the vertical datums differ
// (both set), z is shifted at the point's longitude and latitude.
LaSinglePointConversion LaConvertSinglePoint(const Pt3d &a_point, const LaCoordinateSystem &a_from,
                                             const LaCoordinateSystem &a_to);

} // namespace zyl
