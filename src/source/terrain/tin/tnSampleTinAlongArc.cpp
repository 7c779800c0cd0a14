#include "source/terrain/tin/tnSampleTinAlongArc.h"

#include "shared/feature/CoverageArcOps.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/tin/TinTriangleBuckets.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/trCursor.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <cmath>
#include <memory>
#include <set>

namespace {

bool saSameXY(const Pt3d &a, const Pt3d &b) {
    return std::fabs(a.x - b.x) <= gmXyTol() && std::fabs(a.y - b.y) <= gmXyTol();
}

Pt3d saCorner(const trianglerec *t, int i) {
    const vertexrec *v = trCorner(const_cast<trianglerec *>(t), i % 3);
    return Pt3d(v->x, v->y, v->z);
}

// The triangle holding a point: a walk from the cursor's triangle, and when
// the walk does not reach it, the first triangle in list order.
class saLocator {
  public:
    explicit saLocator(const trianglelist &triangles) : m_triangles(triangles) {}

    // Leaves the cursor on the triangle holding the point (none outside)
    // and answers the point with its height there, or the default z.
    Pt3d Locate(trCursor &cursor, const Pt3d &point, double defaultZ) {
        trianglerec *found = cursor.triangle;
        bool notFound = true;
        if (!tnWalkToTriangle(m_triangles, found, point.x, point.y, notFound) || notFound) {
            if (!m_buckets)
                m_buckets = std::make_unique<TinTriangleBuckets>(m_triangles);
            found = m_buckets->Find(point.x, point.y);
        }
        trSetCursor(cursor, found, 0);
        return Pt3d(point.x, point.y, found ? inPlaneZ(found, point.x, point.y) : defaultZ);
    }

  private:
    const trianglelist &m_triangles;
    std::unique_ptr<TinTriangleBuckets> m_buckets;
};

// The profile being built and where it stands.
struct saWalk {
    trCursor cursor;
    std::vector<Pt3d> &points;
    Pt3d current;

    // At a corner of the cursor's triangle the segment may leave through
    // any triangle of that corner's vertex: the first that yields a step
    // away from the corner is taken.
    void CornerStep(const Pt3d &q) {
        trianglerec *t = cursor.triangle;
        if (!t)
            return;
        vertexrec *corner = nullptr;
        for (int i = 0; i < 3 && !corner; ++i)
            if (saSameXY(saCorner(t, i), current))
                corner = trCorner(t, i);
        if (!corner)
            return;
        for (const trianglenode *node = corner->triangles; node; node = node->next) {
            trianglerec *around = node->triangle;
            int index = 0;
            while (trCorner(around, index) != corner)
                ++index;
            trSetCursor(cursor, around, index);
            Pt3d exit;
            if (!tnStepAlongSegment(cursor, current, q, exit))
                continue;
            if (saSameXY(exit, q))
                return;
            if (!saSameXY(exit, current)) {
                points.push_back(exit);
                current = exit;
                return;
            }
        }
    }

    // The crossings from the current point towards q. A walk that keeps
    // stepping through corners at the current point stops when it comes
    // back to a triangle it has seen.
    void Segment(const Pt3d &q, std::size_t stepBound) {
        std::set<const trianglerec *> visited;
        Pt3d exit;
        for (std::size_t steps = 0;
             steps < stepBound && tnStepAlongSegment(cursor, current, q, exit); ++steps) {
            if (saSameXY(exit, q))
                break;
            if (saSameXY(exit, current)) {
                CornerStep(q);
                if (!visited.insert(cursor.triangle).second)
                    break;
            } else {
                points.push_back(exit);
                current = exit;
                visited.clear();
            }
        }
    }
};

} // namespace

bool tnStepAlongSegment(trCursor &cursor, const Pt3d &p, const Pt3d &q, Pt3d &exit) {
    const trianglerec *t = cursor.triangle;
    if (!t)
        return false;
    int lastAtP = -1;
    Pt3d atP;
    for (const int edge : {2, 0, 1}) {
        const Pt3d a = saCorner(t, edge), b = saCorner(t, edge + 1);
        double x = 0, y = 0, z = 0;
        if (!gmIntersectLineSegmentsWithTol(p, q, a, b, &x, &y, nullptr, &z, gmXyTol()))
            continue;
        const Pt3d crossing(x, y, z);
        if (!saSameXY(crossing, p)) {
            trStepCursorAcrossEdge(&cursor, edge, &cursor);
            exit = crossing;
            return true;
        }
        lastAtP = edge;
        atP = crossing;
    }
    if (lastAtP >= 0 && !tnIsPointInTriangle(t, q.x, q.y)) {
        trStepCursorAcrossEdge(&cursor, lastAtP, &cursor);
        exit = atP;
        return true;
    }
    cursor.triangle = nullptr;
    return false;
}

bool tnSampleTinAlongArc(const farcrec *arc, std::vector<Pt3d> &points, double defaultZ) {
    points.clear();
    tinrecord *tin = tnGetActiveTin();
    if (!tin || !arc)
        return false;
    std::vector<Pt3d> locations;
    feGetArcPoints(arc, locations, nullptr);
    if (locations.size() < 2)
        return false;
    saLocator locator(tin->triangles);
    saWalk walk{trCursor{}, points, Pt3d()};
    // Each step enters a new triangle or stops, so a segment crosses at
    // most every triangle once on each side of a corner.
    const std::size_t stepBound = 2 * static_cast<std::size_t>(tin->triangles.count) + 2;
    walk.current = locator.Locate(walk.cursor, locations[0], defaultZ);
    points.push_back(walk.current);
    if (walk.cursor.triangle)
        walk.CornerStep(locations[1]);
    for (std::size_t k = 1; k < locations.size(); ++k) {
        walk.Segment(locations[k], stepBound);
        walk.current = locator.Locate(walk.cursor, locations[k], defaultZ);
        points.push_back(walk.current);
    }
    return !points.empty();
}
