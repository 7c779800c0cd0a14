#include "shared/graphics/gl/grPackedNormal.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The arc cosine rounded to whole degrees; a value exactly on a half degree
// takes the smaller angle.
int PackedAngle(double c) {
    static const std::array<double, 180> halfDegrees = [] {
        std::array<double, 180> cosines{};
        for (int k = 0; k < 180; ++k)
            cosines[k] = std::cos((k + 0.5) * kDegree);
        return cosines;
    }();
    if (c < -0.99996192)
        return 180;
    if (c > 0.99996192)
        return 0;
    int angle = 0;
    for (const double cosine : halfDegrees)
        angle += cosine > c ? 1 : 0;
    return angle;
}

double UnpackedCosine(int degrees) {
    static const std::array<double, 181> cosines = [] {
        std::array<double, 181> table{};
        for (int d = 0; d <= 180; ++d)
            table[d] = std::round(std::cos(d * kDegree) * 1e8) / 1e8;
        return table;
    }();
    return cosines[degrees];
}

} // namespace

int grPackNormal(const Pt3d &normal) {
    return (PackedAngle(normal.x) << 16) + (PackedAngle(normal.y) << 8) + PackedAngle(normal.z);
}

void grUnpackNormal(int packed, double &x, double &y, double &z) {
    x = UnpackedCosine((packed >> 16) & 0xFF);
    y = UnpackedCosine((packed >> 8) & 0xFF);
    z = UnpackedCosine(packed & 0xFF);
}

void grDeleteTextures(int n, const unsigned *names) {
    if (n > 0)
        glDeleteTextures(n, names);
}
