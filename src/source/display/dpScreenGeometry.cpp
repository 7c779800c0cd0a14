#include "source/display/dpScreenGeometry.h"

#include "source/display/seDragSelectionBox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kArcArrowLength = 20;
constexpr double kArcArrowHalfWidth = 5;

// Halves away from zero.
int RoundScreenPixel(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

bool dpArrowBaseCorners(const Pt2d &tail, const Pt2d &tip, double length, double halfWidth,
                        Pt2d &left, Pt2d &right) {
    const double dx = tip.x - tail.x, dy = tip.y - tail.y;
    const double span = std::hypot(dx, dy);
    if (!(span > 0))
        return false;
    const double ux = dx / span, uy = dy / span;
    const double baseX = tip.x - length * ux, baseY = tip.y - length * uy;
    left = Pt2d(baseX - halfWidth * uy, baseY + halfWidth * ux);
    right = Pt2d(baseX + halfWidth * uy, baseY - halfWidth * ux);
    return true;
}

bool dpIsClickRect(const int rect[4]) {
    return std::abs(rect[0] - rect[2]) < 3 && std::abs(rect[1] - rect[3]) < 3;
}

void dpDragBoxFrom(const Pt2i &start, Pt2i &corner, Pt2i &end) {
    seDragSelectionBox(start, corner, end);
}

void dpDragBoxRect(const Pt2i &start, int rect[4]) {
    Pt2i corner, end;
    dpDragBoxFrom(start, corner, end);
    rect[0] = corner.x;
    rect[1] = corner.y;
    rect[2] = end.x;
    rect[3] = end.y;
}

bool dpArrowheadCorners(const Pt2i &tail, const Pt2i &head, double position, int size,
                        std::array<Pt2i, 3> &corners) {
    if (size <= 0)
        return false;
    const double length =
        RoundScreenPixel(std::hypot(double(head.x - tail.x), double(head.y - tail.y)));
    if (length < size)
        return false;
    const int halfWidth = RoundScreenPixel(0.3 * size);
    Pt2d tip(head.x, head.y);
    if (position > 0 && position < 1) {
        const double back = std::max(position - size / length * 0.5, 0.0);
        tip = Pt2d(RoundScreenPixel(head.x - (head.x - tail.x) * back),
                   RoundScreenPixel(head.y - (head.y - tail.y) * back));
    }
    Pt2d left, right;
    if (!dpArrowBaseCorners(Pt2d(tail.x, tail.y), tip, size, halfWidth, left, right))
        return false;
    corners = {Pt2i(RoundScreenPixel(tip.x), RoundScreenPixel(tip.y)),
               Pt2i(RoundScreenPixel(left.x), RoundScreenPixel(left.y)),
               Pt2i(RoundScreenPixel(right.x), RoundScreenPixel(right.y))};
    return true;
}

bool dpArcArrowCorners(const Pt2d &midpoint, const Pt2d &tip, std::array<Pt2d, 3> &corners) {
    corners[0] = tip;
    return dpArrowBaseCorners(midpoint, tip, kArcArrowLength, kArcArrowHalfWidth, corners[1],
                              corners[2]);
}

std::array<int, 4> dpTextBoxAround(const Pt2i &point, int width, int height, int descent) {
    const int full = height + descent;
    const int half = RoundScreenPixel(full / 2.0);
    return {point.x - width / 2, point.y - half, point.x + width - width / 2,
            point.y + full - half};
}

Pt2i dpTextOriginAround(const Pt2i &point, int width, int height, int descent) {
    const int full = height + descent;
    return Pt2i(point.x - width / 2, point.y + full - RoundScreenPixel(full / 2.0) - descent);
}
