#include "shared/feature/PolygonGeometry.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/util/CustomMessageException.h"
#include "shared/feature/PolygonBoxIndex.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmPointInPolygon.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Appends one chain of sides: each arc gives every point but the one where
// the next arc starts, in travel order.
template <class Append> int AppendSideChain(const farcsiderec *a_side, Append a_append) {
    int count = 0;
    std::vector<fpointrec *> points;
    for (; a_side; a_side = a_side->next) {
        if (!a_side->farc)
            continue;
        a_side->farc->GetFpoints(points, nullptr);
        const int n = static_cast<int>(points.size());
        if (a_side->direction) {
            for (int i = n - 1; i >= 1; --i)
                a_append(points[i]);
        } else {
            for (int i = 0; i <= n - 2; ++i)
                a_append(points[i]);
        }
        count += n - 1;
    }
    return count;
}

int LoopResult(const LoopPoints &a_loop, double a_x, double a_y) {
    return gmPointInPolygon2D(a_loop.locations.data(), a_loop.locations.size(), a_x, a_y);
}

double LoopArea(const std::vector<Pt3d> &a_points) {
    return std::fabs(gmPolygonArea(a_points.data(), static_cast<long long>(a_points.size())));
}

PolygonLoops &PointInPolyCache() {
    static PolygonLoops cache;
    return cache;
}

// The loops of a coverage's polygons after the universal one, with an index
// of their outer boxes.
struct ContainingPolyLoops {
    std::vector<fpolyrec *> polys;
    std::vector<PolygonLoops> loops;
    PolygonBoxIndex index;

    void Load(fpolyrec *a_first) {
        polys.clear();
        loops.clear();
        std::vector<PolygonBoxIndex::Box> boxes;
        // Points on a boundary within the tolerance count too.
        const double tol = gmXyTol();
        for (fpolyrec *poly = a_first; poly; poly = poly->next) {
            polys.push_back(poly);
            loops.emplace_back();
            poly->GetLoopPoints(loops.back(), false);
            const double big = std::numeric_limits<double>::max();
            PolygonBoxIndex::Box box{big, big, -big, -big};
            for (const Pt3d &p : loops.back().outer.locations) {
                box.minX = std::min(box.minX, p.x - tol);
                box.minY = std::min(box.minY, p.y - tol);
                box.maxX = std::max(box.maxX, p.x + tol);
                box.maxY = std::max(box.maxY, p.y + tol);
            }
            boxes.push_back(box);
        }
        index.Build(boxes);
    }

    void Clear() {
        polys.clear();
        loops.clear();
        index.Clear();
    }
};

ContainingPolyLoops &ContainingPolyCache() {
    static ContainingPolyLoops cache;
    return cache;
}

// The x of a point strictly inside the polygon on the horizontal line at
// fraction t from its top; false when none is found.
bool feiFindInteriorPointOnLine(const fpolyrec *a_poly, const PolygonLoops &a_loops, double &a_x,
                                double &a_y, double a_t) {
    Pt3d low, high;
    a_poly->GetOuterExtents(low, high);
    const double y = (1.0 - a_t) * high.y + a_t * low.y;
    const double margin = 0.05 * (high.x - low.x);
    const Pt3d lineStart(low.x - margin, y, 0.0), lineEnd(high.x + margin, y, 0.0);
    const double tol = gmXyTol();
    std::vector<std::pair<double, double>> crossings;
    try {
        auto addLoop = [&](const std::vector<Pt3d> &a_points) {
            const size_t n = a_points.size();
            for (size_t i = 0; i < n; ++i) {
                double xi = 0, yi = 0, z1 = 0, z2 = 0;
                if (!gmIntersectLineSegmentsWithTol(lineStart, lineEnd, a_points[i],
                                                    a_points[(i + 1) % n], &xi, &yi, &z1, &z2, tol))
                    continue;
                const bool kept = std::any_of(crossings.begin(), crossings.end(), [&](auto &c) {
                    return std::fabs(c.first - xi) <= 1e-6 && std::fabs(c.second - yi) <= 1e-6;
                });
                if (!kept)
                    crossings.emplace_back(xi, yi);
            }
        };
        addLoop(a_loops.outer.locations);
        for (const LoopPoints &hole : a_loops.inner)
            addLoop(hole.locations);
    } catch (const std::exception &error) {
        zyl::ErrorStack::Instance().AddError(error.what());
        return false;
    }
    if (crossings.empty())
        return false;
    std::sort(crossings.begin(), crossings.end());
    const size_t k = crossings.size();
    if (k == 1) {
        a_x = crossings[0].first;
    } else {
        const size_t h = k / 2;
        const size_t first = h % 2 == 0 ? h : h - 1;
        const size_t second = std::min(first + 1, k - 1);
        a_x = (crossings[first].first + crossings[second].first) / 2.0;
    }
    a_y = y;
    return LoopResult(a_loops.outer, a_x, a_y) == 1;
}

} // namespace

void fpolyrec::GetLoopPoints(PolygonLoops &a_loops, bool a_outerOnly) const {
    a_loops = PolygonLoops{};
    try {
        a_loops.outer.count = AppendSideChain(
            outer, [&](fpointrec *p) { a_loops.outer.locations.push_back(p->location); });
        if (a_outerOnly)
            return;
        for (const fpolylooprec *hole = inner; hole && hole->sides; hole = hole->next) {
            LoopPoints loop;
            loop.count = AppendSideChain(
                hole->sides, [&](fpointrec *p) { loop.locations.push_back(p->location); });
            a_loops.inner.push_back(std::move(loop));
            ++a_loops.innercount;
        }
    } catch (const std::exception &error) {
        zyl::ErrorStack::Instance().AddError(error.what());
    }
}

void fpolyrec::GetLoopPointRecords(PolygonLoops &a_loops) const {
    a_loops = PolygonLoops{};
    try {
        a_loops.outer.count =
            AppendSideChain(outer, [&](fpointrec *p) { a_loops.outer.records.push_back(p); });
        for (const fpolylooprec *hole = inner; hole; hole = hole->next) {
            LoopPoints loop;
            loop.count =
                AppendSideChain(hole->sides, [&](fpointrec *p) { loop.records.push_back(p); });
            a_loops.inner.push_back(std::move(loop));
            ++a_loops.innercount;
        }
    } catch (const std::exception &error) {
        zyl::ErrorStack::Instance().AddError(error.what());
    }
}

int fpolyrec::NumLoopPointsOutside() const {
    PolygonLoops loops;
    GetLoopPoints(loops, true);
    return loops.outer.count;
}

int fpolyrec::NumPointsOutside() const {
    int count = 0;
    for (const farcsiderec *side = outer; side; side = side->next)
        if (side->farc)
            count += side->farc->GetNumPoints() - 1;
    return count;
}

bool fpolyrec::GetExtents(Pt3d &a_min, Pt3d &a_max) const {
    if (!outer && !inner)
        return false;
    const double big = std::numeric_limits<double>::max();
    Pt3d low(big, big, big), high(-big, -big, -big);
    auto addChain = [&](const farcsiderec *a_side) {
        for (; a_side; a_side = a_side->next) {
            if (!a_side->farc)
                continue;
            Pt3d arcLow, arcHigh;
            a_side->farc->GetExtents(arcLow, arcHigh);
            gmAddToExtents(arcLow, low, high);
            gmAddToExtents(arcHigh, low, high);
        }
    };
    addChain(outer);
    for (const fpolylooprec *hole = inner; hole; hole = hole->next)
        addChain(hole->sides);
    a_min = low;
    a_max = high;
    return true;
}

void fpolyrec::GetOuterExtents(Pt3d &a_min, Pt3d &a_max) const {
    const double big = std::numeric_limits<double>::max();
    a_min = Pt3d(big, big, big);
    a_max = Pt3d(-big, -big, -big);
    PolygonLoops loops;
    GetLoopPoints(loops, true);
    for (const Pt3d &location : loops.outer.locations)
        gmAddToExtents(location, a_min, a_max);
}

void fpolyrec::ComputeLabelLocation() {
    if (id == 0)
        return;
    PolygonLoops loops;
    GetLoopPoints(loops, false);
    const std::vector<Pt3d> &points = loops.outer.locations;
    if (points.empty()) {
        labelloc = Pt3d(0.0, 0.0, coverage ? coverage->GetElevation() : 0.0);
        return;
    }
    const double area = fePolyArea(this);
    const size_t n = points.size();
    double sx = 0.0, sy = 0.0, sz = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Pt3d &p = points[i], &q = points[(i + 1) % n];
        const double c = p.x * q.y - q.x * p.y;
        sx += (p.x + q.x) * c;
        sy += (p.y + q.y) * c;
        sz += p.z;
    }
    if (area > 1e-6)
        labelloc = Pt3d(sx / (-6.0 * area), sy / (-6.0 * area), sz / static_cast<double>(n));
    bool accepted = LoopResult(loops.outer, labelloc.x, labelloc.y) == 1;
    for (const LoopPoints &hole : loops.inner)
        accepted = accepted && LoopResult(hole, labelloc.x, labelloc.y) == -1;
    if (accepted)
        return;
    for (double t : {0.5, 0.3, 0.7})
        if (feiFindInteriorPointOnLine(this, loops, labelloc.x, labelloc.y, t))
            return;
    labelloc.x = points.front().x;
    labelloc.y = points.front().y;
}

void feComputePolyLabelLocations(fpolyrec *a_first) {
    for (fpolyrec *poly = a_first; poly; poly = poly->next)
        if (poly->id != 0)
            poly->ComputeLabelLocation();
}

double fePolyArea(const fpolyrec *a_poly) {
    PolygonLoops loops;
    a_poly->GetLoopPoints(loops, false);
    if (loops.outer.locations.empty())
        return 0.0;
    const zyl::LaCoordinateSystem current = zyl::LaLatlon::CurrentCoordSys();
    try {
        if (current.IsGeographic()) {
            zyl::LaLatlon &latlon = LaGetLatlon();
            zyl::LaCoordinateSystem zone;
            Pt3d first = loops.outer.locations.front();
            first.z = 0.0;
            if (latlon.SetUpZoneSystem(first, current, zone)) {
                auto convert = [&](std::vector<Pt3d> &a_points) {
                    for (Pt3d &p : a_points)
                        p.z = 0.0;
                    latlon.ConvertCoords(a_points, current, zone);
                };
                std::vector<Pt3d> rest(loops.outer.locations.begin() + 1,
                                       loops.outer.locations.end());
                convert(rest);
                loops.outer.locations.assign(1, first);
                loops.outer.locations.insert(loops.outer.locations.end(), rest.begin(), rest.end());
                for (LoopPoints &hole : loops.inner)
                    convert(hole.locations);
            }
        }
    } catch (const zyl::CustomMessageException &) {
        return 0.0;
    }
    double area = LoopArea(loops.outer.locations);
    for (const LoopPoints &hole : loops.inner)
        area -= LoopArea(hole.locations);
    return area;
}

bool feLoopsHoldPoint(const PolygonLoops &a_loops, double a_x, double a_y) {
    const auto &outer = a_loops.outer.locations;
    if (gmPointInPolygon2D(outer.data(), outer.size(), a_x, a_y) == -1)
        return false;
    return std::none_of(a_loops.inner.begin(), a_loops.inner.end(), [a_x, a_y](const auto &hole) {
        return gmPointInPolygon2D(hole.locations.data(), hole.locations.size(), a_x, a_y) == 1;
    });
}

int feIsPointInPoly(const Pt3d *a_point, const fpolyrec *a_poly, int a_flags) {
    PolygonLoops &cache = PointInPolyCache();
    if (a_flags & FE_PIP_LOAD)
        a_poly->GetLoopPoints(cache, false);
    int result = 0;
    if ((a_flags & FE_PIP_TEST) && a_point) {
        result = LoopResult(cache.outer, a_point->x, a_point->y);
        if (result != -1) {
            for (const LoopPoints &hole : cache.inner) {
                if (LoopResult(hole, a_point->x, a_point->y) == 1) {
                    result = -1;
                    break;
                }
                result = 1;
            }
        }
    }
    if (a_flags & FE_PIP_RELEASE)
        cache = PolygonLoops{};
    return result;
}

int farcrec::ClassifyAgainstPoly(fpolyrec *a_poly) {
    if (sides[0].fpoly == a_poly || sides[1].fpoly == a_poly)
        return 2;
    Pt3d *points = nullptr;
    int count = 0;
    feGetArcMpoints(this, points, count);
    feIsPointInPoly(nullptr, a_poly, FE_PIP_LOAD);
    int outside = 0, inside = 0;
    for (int i = 0; i < count; ++i) {
        const int result = feIsPointInPoly(&points[i], a_poly, FE_PIP_TEST);
        outside += result == -1;
        inside += result == 1;
    }
    feIsPointInPoly(nullptr, a_poly, FE_PIP_RELEASE);
    delete[] points;
    if (outside == 0)
        return inside > 0 ? 1 : 2;
    return inside > 0 ? -1 : 0;
}

fpolyrec *feFindPolyContainingPoint(const Pt3d &a_point, int a_flags, zyl::coveragerec *a_coverage,
                                    bool a_countBoundary) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    ContainingPolyLoops &cache = ContainingPolyCache();
    fpolyrec *found = nullptr;
    if ((a_flags & FE_PIP_LOAD) && coverage) {
        fpolyrec *first = coverage->polylist.list;
        if (!first || !first->next)
            return nullptr;
        cache.Load(first->next);
    }
    if ((a_flags & FE_PIP_TEST) && coverage && !cache.loops.empty() && coverage->polylist.list) {
        // Only the polygons whose box holds the point can hold it; they come
        // in list order.
        cache.index.ForEachCandidate(a_point.x, a_point.y, [&](int a_index) {
            fpolyrec *poly = cache.polys[a_index];
            if ((a_flags & FE_PIP_SELECTED_ONLY) && !poly->selected)
                return true;
            const PolygonLoops &loops = cache.loops[a_index];
            const int outer = LoopResult(loops.outer, a_point.x, a_point.y);
            bool match = outer == 1 || (outer == 0 && a_countBoundary);
            for (size_t h = 0; match && h < loops.inner.size(); ++h) {
                const int inHole = LoopResult(loops.inner[h], a_point.x, a_point.y);
                match = !(inHole == 1 || (inHole == 0 && a_countBoundary));
            }
            if (match)
                found = poly;
            return !match;
        });
    }
    if (a_flags & FE_PIP_RELEASE)
        cache.Clear();
    return found;
}
