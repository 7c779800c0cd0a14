#include "source/display/MapDrawObjects.h"

#include <cmath>
#include <numbers>

std::list<MapDrawObject> g_maplines;
std::list<MapDrawObject> g_maprects;
std::list<MapDrawObject> g_maptexts;

void mwFreeAllMapObjects() {
    g_maplines.clear();
    g_maprects.clear();
    g_maptexts.clear();
}

bool mwArrowHeadCorners(const Pt3d &tip, const Pt3d &other, int length, int halfWidth,
                        std::array<Pt3d, 3> &corners) {
    const double dx = tip.x - other.x;
    const double dy = tip.y - other.y;
    const double segment = std::hypot(dx, dy);
    const double a = length > 0 ? length : 0.1 * segment;
    const double b = halfWidth > 0 ? halfWidth : 0.3 * a;
    if (!(segment > a && segment > 3))
        return false;
    const double ux = dx / segment;
    const double uy = dy / segment;
    const Pt3d base(tip.x - a * ux, tip.y - a * uy, tip.z);
    corners = {tip, Pt3d(base.x - b * uy, base.y + b * ux, tip.z),
               Pt3d(base.x + b * uy, base.y - b * ux, tip.z)};
    return true;
}

std::vector<Pt3d> mwEllipseRing(double centreX, double radiusX, double centreY, double radiusY,
                                double z) {
    constexpr int kSteps = 72;
    std::vector<Pt3d> ring;
    ring.reserve(kSteps + 1);
    for (int k = 0; k <= kSteps; ++k) {
        const double angle = (k % kSteps) * std::numbers::pi / 36;
        ring.emplace_back(centreX + radiusX * std::cos(angle), centreY + radiusY * std::sin(angle),
                          z);
    }
    return ring;
}
