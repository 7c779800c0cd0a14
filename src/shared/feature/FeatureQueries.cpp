#include "shared/feature/FeatureQueries.h"

#include "Shared1/latlon/LaLatlon.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

void AdjacentPolysOfChain(const farcsiderec *a_chain, const fpolyrec *a_poly,
                          std::vector<fpolyrec *> &a_polys) {
    for (; a_chain; a_chain = a_chain->next) {
        if (!a_chain->farc)
            continue;
        for (const farcsiderec &side : a_chain->farc->sides) {
            fpolyrec *other = side.fpoly;
            if (other && other != a_poly && other->id != 0 &&
                std::find(a_polys.begin(), a_polys.end(), other) == a_polys.end())
                a_polys.push_back(other);
        }
    }
}

} // namespace

void feBuildArcExtents(ArcExtentsCache &a_cache, const farclisttype &a_arcs) {
    a_cache.assign(a_arcs.tail ? static_cast<size_t>(a_arcs.tail->id) * 2 : 0, std::nullopt);
    for (const farcrec *arc = a_arcs.list; arc; arc = arc->next)
        feGetArcExtentsCached(a_cache, arc, true);
}

const zyl::Extents2D *feGetArcExtentsCached(ArcExtentsCache &a_cache, const farcrec *a_arc,
                                            bool a_compute) {
    const size_t id = static_cast<size_t>(std::max(a_arc->id, 0));
    if (id < a_cache.size() && a_cache[id])
        return &*a_cache[id];
    if (!a_compute)
        return nullptr;
    if (id >= a_cache.size())
        a_cache.resize(id + 1);
    zyl::Extents2D box;
    a_arc->AddToExtents(box);
    a_cache[id] = box;
    return &*a_cache[id];
}

double feFindNearestPoint(double a_x, double a_y, fpointrec *&a_point, zyl::coveragerec *a_coverage,
                          char a_kind) {
    a_point = nullptr;
    double best = std::numeric_limits<double>::max();
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return std::sqrt(best);
    std::vector<fpointrec *> lists;
    if (a_kind == 'p')
        lists.push_back(coverage->pointlist.list);
    lists.push_back(coverage->nodelist.list);
    for (fpointrec *first : lists) {
        for (fpointrec *point = first; point; point = point->next) {
            const double dx = a_x - point->location.x;
            const double dy = a_y - point->location.y;
            const bool xClose = std::fabs(dx) < 1e-8, yClose = std::fabs(dy) < 1e-8;
            if (xClose && yClose) {
                a_point = point;
                return 0.0;
            }
            const double squared = xClose ? dy * dy : yClose ? dx * dx : dx * dx + dy * dy;
            if (squared < best) {
                best = squared;
                a_point = point;
            }
        }
    }
    return std::sqrt(best);
}

fpointrec *feFindNearestNodeWithin(double a_x, double a_y, fpointrec *a_first, double a_radius) {
    fpointrec *found = nullptr;
    double best = a_radius * a_radius;
    for (fpointrec *point = a_first; point; point = point->next) {
        if (!point->node)
            continue;
        const double dx = a_x - point->location.x, dy = a_y - point->location.y;
        const double squared = dx * dx + dy * dy;
        if (squared < best) {
            best = squared;
            found = point;
        }
    }
    return found;
}

int feFindNearestStreamSegment(double a_x, double a_y, zyl::coveragerec *a_coverage,
                               farcrec *&a_arc, Pt3d &a_segmentStart, Pt3d &a_segmentEnd,
                               Pt3d &a_closest, double &a_distance) {
    a_arc = nullptr;
    a_segmentStart = a_segmentEnd = a_closest = Pt3d();
    a_distance = std::numeric_limits<double>::max();
    if (!a_coverage)
        return 0;
    const Pt3d location(a_x, a_y, 0.0);
    double best = std::numeric_limits<double>::max();
    std::vector<Pt3d> points;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next) {
        if (!feArcIsStream(arc))
            continue;
        feGetArcPoints(arc, points, nullptr);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            Pt3d closest = points[i];
            const double squared =
                gmClosestPointOnSegment2D(points[i], points[i + 1], location, closest);
            if (squared >= best)
                continue;
            best = squared;
            a_arc = arc;
            a_segmentStart = points[i];
            a_segmentEnd = points[i + 1];
            a_closest = closest;
            if (squared < 1e-20) {
                a_distance = std::sqrt(squared);
                return 1;
            }
        }
    }
    if (!a_arc)
        return 0;
    a_distance = std::sqrt(best);
    return 1;
}

double feDistanceAlongArc(const fpointrec *a_point, const Pt3d &a_location, const farcrec *a_arc) {
    std::vector<fpointrec *> points;
    a_arc->GetFpoints(points, nullptr);
    double along = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i] == a_point)
            return along + gmXyDistance(points[i]->location, a_location);
        along += gmXyDistance(points[i]->location, points[i + 1]->location);
    }
    return along + gmXyDistance(points.back()->location, a_location);
}

bool feArcPointAtDistance(const farcrec *a_arc, double a_distance, Pt3d &a_location, int *a_segment,
                          bool *a_atVertex) {
    const double eps = std::fabs(a_distance) * std::ldexp(1.0, -52);
    if (a_distance < -eps)
        return false;
    std::vector<Pt3d> points;
    feGetArcPoints(a_arc, points, nullptr);
    if (std::fabs(a_distance) <= eps) {
        a_location = points.front();
        if (a_segment)
            *a_segment = 0;
        if (a_atVertex)
            *a_atVertex = true;
        return true;
    }
    double before = 0.0;
    for (size_t i = 1; i < points.size(); ++i) {
        const double length = laProjectedDistance(points[i - 1], points[i]);
        if (before + length > a_distance) {
            const double into = a_distance - before;
            const double plan = gmXyDistance(points[i - 1], points[i]);
            const double t = plan > 0.0 ? into / plan : 0.0;
            a_location = Pt3d(points[i - 1].x + t * (points[i].x - points[i - 1].x),
                              points[i - 1].y + t * (points[i].y - points[i - 1].y), 0.0);
            if (a_segment)
                *a_segment = static_cast<int>(i);
            if (a_atVertex)
                *a_atVertex = std::fabs(into) <= 1e-6;
            return true;
        }
        before += length;
    }
    return false;
}

int feArcsIntersect(const farcrec *a_one, const farcrec *a_two, ArcExtentsCache *a_cache) {
    if (a_one == a_two)
        return 0;
    if (a_cache) {
        const zyl::Extents2D *one = feGetArcExtentsCached(*a_cache, a_one, true);
        const zyl::Extents2D two = *feGetArcExtentsCached(*a_cache, a_two, true);
        if (!one->Overlap(two))
            return 0;
    }
    std::vector<Pt3d> first, second;
    feGetArcPoints(a_one, first, nullptr);
    feGetArcPoints(a_two, second, nullptr);
    const double tol = gmXyTol();
    for (size_t i = 0; i + 1 < first.size(); ++i) {
        for (size_t j = 0; j + 1 < second.size(); ++j) {
            if (gmIntersectLineSegmentsWithTol(first[i], first[i + 1], second[j], second[j + 1],
                                               nullptr, nullptr, nullptr, nullptr, tol))
                return 1;
            if (gmPointOnSegment(second[j], first[i], first[i + 1]) &&
                gmPointOnSegment(second[j + 1], first[i], first[i + 1]))
                return 2;
        }
    }
    return 0;
}

void feGetArcVector(const zyl::coveragerec *a_coverage, std::vector<farcrec *> &a_arcs) {
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        a_arcs.push_back(arc);
}

int farcrec::Intersects(const farcrec *a_other) const {
    return feArcsIntersect(this, a_other, nullptr);
}

int feGetSelectedArcs(std::vector<farcrec *> &a_arcs) {
    a_arcs.clear();
    if (const zyl::coveragerec *coverage = feGetActiveCoverage())
        for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
            if (arc->IsSelected())
                a_arcs.push_back(arc);
    return int(a_arcs.size());
}

int fpolyrec::GetAdjacentPolysVector(std::vector<fpolyrec *> &a_polys) const {
    a_polys.clear();
    AdjacentPolysOfChain(outer, this, a_polys);
    for (const fpolylooprec *hole = inner; hole; hole = hole->next)
        AdjacentPolysOfChain(hole->sides, this, a_polys);
    return static_cast<int>(a_polys.size());
}
