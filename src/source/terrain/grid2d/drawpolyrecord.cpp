#include "source/terrain/grid2d/drawpolyrecord.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kPolySplitTolerance = 1e-6;

void AddSplitVertex(drawpolyrecord &polygon, const std::array<double, 4> &point, const Pt3d &normal,
                    double value) {
    dpAddPolyVertex(polygon, Pt3d(point[0], point[1], point[2]), normal, value);
}

// The point where the level crosses the edge from vertex i to the next one.
void AddCrossing(drawpolyrecord &a, drawpolyrecord &b, const drawpolyrecord &polygon, std::size_t i,
                 std::size_t next, double level) {
    const auto &from = polygon.points[i];
    const auto &to = polygon.points[next];
    const double vi = polygon.values[i];
    const double vn = polygon.values[next];
    const double t = (vi - level) / (vi - vn);
    const double x = from[0] + t * (to[0] - from[0]);
    const double y = from[1] + t * (to[1] - from[1]);
    const double edge = std::hypot(to[0] - from[0], to[1] - from[1]);
    const double f = edge > 0 ? std::hypot(to[0] - x, to[1] - y) / edge : 0.0;
    Pt3d normal = polygon.normals[i] * f + polygon.normals[next] * (1 - f);
    const double length =
        std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (length > 0)
        normal = normal / length;
    for (drawpolyrecord *part : {&a, &b})
        dpAddPolyVertex(*part, Pt3d(x, y, level), normal, level);
}

// `beyond` tells whether a value lies past the level by more than the
// tolerance on the side that is cut off.
template <class Beyond>
std::shared_ptr<drawpolyrecord> SplitPoly(drawpolyrecord &polygon, double level, Beyond beyond) {
    drawpolyrecord cut;
    drawpolyrecord kept;
    const std::size_t n = polygon.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double vi = polygon.values[i];
        // A vertex on the level bounds both parts, so that no sliver
        // between them is lost.
        const bool onLevel = std::fabs(vi - level) <= kPolySplitTolerance;
        if (beyond(vi) || onLevel)
            AddSplitVertex(cut, polygon.points[i], polygon.normals[i], vi);
        if (!beyond(vi))
            AddSplitVertex(kept, polygon.points[i], polygon.normals[i], vi);
        const std::size_t next = (i + 1) % n;
        const double vn = polygon.values[next];
        const bool straddles =
            (vi - level > kPolySplitTolerance && level - vn > kPolySplitTolerance) ||
            (level - vi > kPolySplitTolerance && vn - level > kPolySplitTolerance);
        if (straddles)
            AddCrossing(cut, kept, polygon, i, next, level);
    }
    kept.drawCode = cut.drawCode = polygon.drawCode;
    kept.colourCode = cut.colourCode = polygon.colourCode;
    polygon = std::move(kept);
    return std::make_shared<drawpolyrecord>(std::move(cut));
}

// Hands the whole polygon over, leaving it empty.
std::shared_ptr<drawpolyrecord> TakeWholePoly(drawpolyrecord &polygon) {
    auto whole = std::make_shared<drawpolyrecord>(std::move(polygon));
    polygon = drawpolyrecord();
    polygon.drawCode = whole->drawCode;
    polygon.colourCode = whole->colourCode;
    return whole;
}

} // namespace

void dpAddPolyVertex(drawpolyrecord &polygon, const Pt3d &point, const Pt3d &normal, double value) {
    polygon.points.push_back({point.x, point.y, point.z, value});
    polygon.normals.push_back(normal);
    polygon.values.push_back(value);
    if (value - polygon.maxValue > kPolySplitTolerance)
        polygon.maxValue = value;
    if (polygon.minValue - value > kPolySplitTolerance)
        polygon.minValue = value;
}

std::shared_ptr<drawpolyrecord> dpSplitPolyAbove(drawpolyrecord &polygon, double level) {
    if (polygon.points.size() < 3 || polygon.maxValue <= level + kPolySplitTolerance)
        return nullptr;
    if (polygon.minValue >= level - kPolySplitTolerance)
        return TakeWholePoly(polygon);
    return SplitPoly(polygon, level,
                     [level](double value) { return value - level > kPolySplitTolerance; });
}

std::shared_ptr<drawpolyrecord> dpSplitPolyBelow(drawpolyrecord &polygon, double level) {
    if (polygon.points.size() < 3 || polygon.minValue >= level - kPolySplitTolerance)
        return nullptr;
    if (polygon.maxValue <= level + kPolySplitTolerance)
        return TakeWholePoly(polygon);
    return SplitPoly(polygon, level,
                     [level](double value) { return level - value > kPolySplitTolerance; });
}
