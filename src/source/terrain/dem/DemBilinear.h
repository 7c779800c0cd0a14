#pragma once

#include <cstdint>
#include <optional>

namespace zyl::dem {

struct DemCorner {
    double value = 0;
    bool present = false;
};

// Index of the cell centre nearest to a coordinate along one axis, -1 when
// outside: a point half-way between centres goes to the upper cell, the
// outer edge of the last cell is outside.
inline std::int32_t NearestCentreIndex(double a_value, double a_min, double a_spacing,
                                       std::int32_t a_count) {
    const double position = (a_value - a_min) / a_spacing + 0.5 + 1e-18;
    if (!(position >= 0 && position < a_count))
        return -1;
    return static_cast<std::int32_t>(position);
}

// z00 the cell itself, z10 its right, z01 its upper, z11 its upper-right
// neighbour.
struct DemCorners {
    DemCorner z00, z10, z01, z11;
};

// The bilinear value at offsets (u, t) from the cell's centre, in cells,
// after missing corners are replaced from their partners; empty when all
// four are missing.
std::optional<double> BilinearFromCorners(DemCorners a_corners, double a_u, double a_t);

} // namespace zyl::dem
