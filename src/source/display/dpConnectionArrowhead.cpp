#include "source/display/dpConnectionArrowhead.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

Pt3d ArrowheadPointAlong(const Pt3d &a, const Pt3d &b, double fraction) {
    return Pt3d(a.x + fraction * (b.x - a.x), a.y + fraction * (b.y - a.y),
                a.z + fraction * (b.z - a.z));
}

} // namespace

dpArrowheadTriangle dpConnectionArrowheadTriangle(bool swap, Pt3d a, Pt3d b) {
    if (swap)
        std::swap(a, b);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double theta =
        std::fabs(dy) < 1e-9 ? std::numbers::pi / 2 : std::atan(std::fabs(dx / dy));
    dpArrowheadTriangle arrow;
    arrow.tip = ArrowheadPointAlong(a, b, 0.34);
    const Pt3d base = ArrowheadPointAlong(a, b, 0.66);
    const double halfWidth = 0.0871557427477 * std::hypot(base.x - a.x, base.y - a.y);
    // The signs turn the offset across the connection: (dy, -dx) in plan.
    const double offsetX = (a.y < b.y ? 1 : -1) * halfWidth * std::cos(theta);
    const double offsetY = (a.x < b.x ? -1 : 1) * halfWidth * std::sin(theta);
    arrow.corner1 = Pt3d(base.x + offsetX, base.y + offsetY, base.z);
    arrow.corner2 = Pt3d(base.x - offsetX, base.y - offsetY, base.z);
    return arrow;
}
