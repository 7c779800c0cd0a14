#include "source/display/grNormalCode.h"

#include <cmath>
#include <numbers>

namespace {

// cos(0.5 degrees): components beyond it round to the end angles exactly.
constexpr double kNearlyOne = 0.99996192;

int grnAngleOf(double component) {
    if (component < -kNearlyOne)
        return 180;
    if (component > kNearlyOne)
        return 0;
    return static_cast<int>(std::lround(std::acos(component) * 180 / std::numbers::pi));
}

} // namespace

int grNormalToCode(const Pt3d &normal) {
    return grnAngleOf(normal.x) * 65536 + grnAngleOf(normal.y) * 256 + grnAngleOf(normal.z);
}

int grAverageNormalCodes(const int *codes, int count) {
    if (count <= 0)
        return 0;
    long long x = 0, y = 0, z = 0;
    for (int i = 0; i < count; ++i) {
        x += codes[i] / 65536;
        y += codes[i] / 256 % 256;
        z += codes[i] % 256;
    }
    return static_cast<int>(x / count * 65536 + y / count * 256 + z / count);
}
