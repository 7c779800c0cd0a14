#include "source/display/seScreenGeometry.h"

#include "shared/view/vwViewTransform.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <algorithm>
#include <cmath>

namespace {

// The selection tests' own tolerance, not the shared XY tolerance that
// framing changes.
constexpr double kSePixelTolerance = 1e-9;

} // namespace

Pt3d seDisplayLocation(const Pt3d &world) {
    Pt3d shown = world;
    vwSetViewBox(shown.x, shown.y, shown.z);
    return shown;
}

Pt3d seClickWorld(const Pt2i &click) {
    return Pt3d(vwScreenToWorldX(click.x), vwScreenToWorldY(click.y), 0);
}

Pt2i seScreenPixel(const Pt3d &world) {
    double x = 0, y = 0;
    vwWorldToScreen(world, x, y);
    return Pt2i(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
}

bool sePixelInBox(const Pt2i &pixel, const Pt2i &lower, const Pt2i &upper) {
    return lower.x <= pixel.x && pixel.x <= upper.x && lower.y <= pixel.y && pixel.y <= upper.y;
}

int sePixelInPolygon(const std::vector<Pt2i> &polygon, const Pt2i &pixel) {
    return gmPointInPolygon2DWithTol(polygon.data(), polygon.size(), pixel.x, pixel.y,
                                     kSePixelTolerance);
}

void seWorldBoxOfPixels(const Pt2i &lower, const Pt2i &upper, Pt3d &worldMin, Pt3d &worldMax) {
    const double x1 = vwScreenToWorldX(lower.x), x2 = vwScreenToWorldX(upper.x);
    const double y1 = vwScreenToWorldY(lower.y), y2 = vwScreenToWorldY(upper.y);
    worldMin = Pt3d(std::min(x1, x2), std::min(y1, y2), 0);
    worldMax = Pt3d(std::max(x1, x2), std::max(y1, y2), 0);
}

bool seInWorldBox(const Pt3d &point, const Pt3d &worldMin, const Pt3d &worldMax) {
    return worldMin.x <= point.x && point.x <= worldMax.x && worldMin.y <= point.y &&
           point.y <= worldMax.y;
}

std::vector<Pt3d> seWorldPolygonOfPixels(const std::vector<Pt2i> &polygon) {
    std::vector<Pt3d> world;
    world.reserve(polygon.size());
    for (const Pt2i &pixel : polygon)
        world.push_back(seClickWorld(pixel));
    return world;
}

gmPreparedRing sePreparedWorldPolygon(const std::vector<Pt2i> &polygon) {
    return gmPreparedRing(seWorldPolygonOfPixels(polygon), kSePixelTolerance);
}
