#include "source/terrain/tin/tniBoundaryArcs.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/FeatureQueries.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/tin/bkBreaklines.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnBoundaryVertices.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr int kTniGridSize = 100;

// The boundary vertices of a TIN bucketed by the boxes of the boundary
// edges that start at them, so that an arc segment meets only the edges
// near it.
class tniBoundaryGrid {
  public:
    tniBoundaryGrid(const Pt3d &a_min, const Pt3d &a_max)
        : m_min(a_min), m_cellX((a_max.x - a_min.x) / kTniGridSize),
          m_cellY((a_max.y - a_min.y) / kTniGridSize),
          m_cells(static_cast<std::size_t>(kTniGridSize) * kTniGridSize) {}

    void Add(vertexrec *a_vertex, const Pt3d &a_from, const Pt3d &a_to) {
        ForCells(a_from, a_to, [&](std::vector<vertexrec *> &cell) { cell.push_back(a_vertex); });
    }
    // The distinct vertices of the cells the box of the segment covers.
    std::set<vertexrec *> Near(const Pt3d &a_from, const Pt3d &a_to) {
        std::set<vertexrec *> found;
        ForCells(a_from, a_to, [&](const std::vector<vertexrec *> &cell) {
            found.insert(cell.begin(), cell.end());
        });
        return found;
    }

  private:
    int Index(double a_value, double a_min, double a_cell) const {
        if (!(a_cell > 0))
            return 0;
        return std::clamp(static_cast<int>((a_value - a_min) / a_cell), 0, kTniGridSize - 1);
    }
    template <typename Visit> void ForCells(const Pt3d &a_from, const Pt3d &a_to, Visit a_visit) {
        const int i0 = Index(std::min(a_from.x, a_to.x), m_min.x, m_cellX);
        const int i1 = Index(std::max(a_from.x, a_to.x), m_min.x, m_cellX);
        const int j0 = Index(std::min(a_from.y, a_to.y), m_min.y, m_cellY);
        const int j1 = Index(std::max(a_from.y, a_to.y), m_min.y, m_cellY);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                a_visit(m_cells[static_cast<std::size_t>(j) * kTniGridSize + i]);
    }

    Pt3d m_min;
    double m_cellX, m_cellY;
    std::vector<std::vector<vertexrec *>> m_cells;
};

Pt3d tniPoint(const vertexrec *v) { return Pt3d(v->x, v->y, v->z); }

bool tniWithinNewVertexTolerance(const vertexrec &a_vertex, const Pt3d &a_location) {
    return std::fabs(a_vertex.x - a_location.x) <= kVrNewVertexTolerance &&
           std::fabs(a_vertex.y - a_location.y) <= kVrNewVertexTolerance &&
           std::fabs(a_vertex.z - a_location.z) <= kVrNewVertexTolerance;
}

std::vector<Pt3d> tniArcPoints(const farcrec &arc) {
    std::vector<fpointrec *> points;
    arc.GetFpoints(points, nullptr);
    std::vector<Pt3d> locations;
    for (const fpointrec *point : points)
        locations.push_back(point->location);
    return locations;
}

// The polygon's arcs, outer loop first, each once.
std::vector<farcrec *> tniPolygonArcs(const fpolyrec &polygon) {
    std::vector<farcrec *> arcs;
    const auto take = [&arcs](const farcsiderec *side) {
        for (; side; side = side->next)
            if (side->farc && std::find(arcs.begin(), arcs.end(), side->farc) == arcs.end())
                arcs.push_back(side->farc);
    };
    take(polygon.outer);
    for (const fpolylooprec *hole = polygon.inner; hole; hole = hole->next)
        take(hole->sides);
    return arcs;
}

// Every boundary loop of the TIN into the grid, each vertex with the edge
// that starts at it.
void tniBucketBoundary(tinrecord &tin, tniBoundaryGrid &grid) {
    for (vertexrec *v = tin.vertices.head; v; v = v->next)
        v->mark = 0;
    for (vertexrec *v = tin.vertices.head; v; v = v->next) {
        if (v->mark)
            continue;
        if (!vrIsBoundaryVertex(v)) {
            v->mark = 1;
            continue;
        }
        vertexrec *r = v;
        for (vertexrec *s = tnNextBoundaryVertexOrNull(r); s; s = tnNextBoundaryVertexOrNull(r)) {
            r->mark = 1;
            grid.Add(r, tniPoint(r), tniPoint(s));
            r = s;
            if (r == v || r->mark)
                break;
        }
    }
}

} // namespace

void tniCheckBoundaries(const fpolyrec &polygon, tinrecord &tin) {
    Pt3d low, high;
    if (!polygon.GetExtents(low, high) || !tin.vertices.head)
        return;
    for (const vertexrec *v = tin.vertices.head; v; v = v->next) {
        low = Pt3d(std::min(low.x, v->x), std::min(low.y, v->y), 0);
        high = Pt3d(std::max(high.x, v->x), std::max(high.y, v->y), 0);
    }
    tniBoundaryGrid grid(low, high);
    tniBucketBoundary(tin, grid);
    for (farcrec *arc : tniPolygonArcs(polygon)) {
        const std::vector<Pt3d> points = tniArcPoints(*arc);
        std::vector<Pt3d> crossings;
        for (std::size_t k = 1; k < points.size(); ++k)
            for (vertexrec *q : grid.Near(points[k - 1], points[k])) {
                const vertexrec *next = tnNextBoundaryVertexOrNull(q);
                Pt3d at;
                double zOnArc = 0;
                if (next && gmIntersectLineSegmentsWithTol(points[k - 1], points[k], tniPoint(q),
                                                           tniPoint(next), &at.x, &at.y, &zOnArc,
                                                           &at.z, gmXyTol()) == 1)
                    crossings.push_back(at);
            }
        // The arc's points are read before it changes.
        for (const Pt3d &at : crossings)
            feInsertArcVertexAtPoint(arc, at);
    }
}

void feInsertArcVertexAtPoint(farcrec *arc, const Pt3d &point) {
    fpointrec *nearest = nullptr;
    feFindNearestPoint(point.x, point.y, nearest, feGetActiveCoverage(), 'p');
    if (nearest && gmEqualPointsXY(nearest->location, point, gmXyTol()))
        return;
    const std::vector<Pt3d> points = tniArcPoints(*arc);
    int segment = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        Pt3d closest;
        if (gmClosestPointOnSegment2D(points[k - 1], points[k], point, closest) < 1e-10) {
            segment = static_cast<int>(k - 1);
            break;
        }
    }
    if (fpointrec *vertex = feInsertVertexOnArc(nullptr, arc, segment, point, false))
        vertex->location.z = point.z;
}

std::vector<vertexrec *> tniGetVertexStringFromArc(const farcrec &arc, tinrecord &tin) {
    tnClearLastFoundTriangle(tin.triangles);
    std::vector<Pt3d> locations = tniArcPoints(arc);
    if (arc.IsClosed())
        locations.pop_back();
    std::vector<vertexrec *> string;
    for (const Pt3d &location : locations) {
        vertexrec *nearest = nullptr;
        tnFindNearestVertex(tin.vertices, tin.triangles, location.x, location.y, nearest);
        vertexrec *vertex = nearest;
        if (!nearest || !gmEqualPointsXY(nearest->x, nearest->y, location.x, location.y)) {
            vertex = nullptr;
            vrNewVertex(tin.vertices, vertex, &tin, true, &location);
            // Refused also for a location within the new-vertex tolerance of
            // the nearest vertex, which then serves.
            if (!vertex && nearest && tniWithinNewVertexTolerance(*nearest, location)) {
                string.push_back(nearest);
                continue;
            }
            if (!vertex) {
                gnReportOutOfMemory("tniGetVertexStringFromArc");
                return string;
            }
            trianglerec *holding = tnGetLastFoundTriangle(tin.triangles);
            bool outside = true;
            tnFindTriangle(tin.triangles, holding, location.x, location.y, outside);
            if (!outside)
                tnInsertVertexAndOptimize(tin.vertices, tin.triangles, vertex, holding, true, &tin);
        }
        string.push_back(vertex);
    }
    if (arc.IsClosed() && !string.empty())
        string.push_back(string.front());
    return string;
}

void tniSwapTriangles(const fpolyrec &polygon, tinrecord &tin) {
    std::vector<bkBreakline> strings;
    for (farcrec *arc : tniPolygonArcs(polygon)) {
        // An arc that leaves the TIN is forced piece by piece where it runs
        // over the triangles: a string through a vertex without triangles
        // would be refused whole.
        const std::vector<vertexrec *> string = tniGetVertexStringFromArc(*arc, tin);
        std::vector<bkBreakline> pieces(1);
        for (vertexrec *vertex : string) {
            if (vertex->triangles)
                pieces.back().push_back(vertex);
            else if (!pieces.back().empty())
                pieces.emplace_back();
        }
        strings.insert(strings.begin(), pieces.begin(), pieces.end());
    }
    for (bkBreakline &string : strings) {
        bool error = false;
        if (string.size() >= 2)
            bkProcessBreaklineBySwapping(string, error);
    }
}
