#include "source/display/seTriangleSelection.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwProjectionKind.h"
#include "source/Main/frameSelectTool.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/tnOptions.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <utility>

namespace {

constexpr int kTsSelectTriangleTool = 40293;

tinrecord *tsTinWithTriangles() {
    tinrecord *tin = tnGetActiveTin();
    return tin && tin->triangles.head ? tin : nullptr;
}

Pt3d tsCornerShown(trianglerec *triangle, int corner) {
    const vertexrec *v = trCorner(triangle, corner);
    return seDisplayLocation(Pt3d(v->x, v->y, v->z));
}

double tsEdgeLength(trianglerec *triangle, int edge) {
    const vertexrec *a = trCorner(triangle, edge);
    const vertexrec *b = trCorner(triangle, (edge + 1) % 3);
    return gmXyDistance(a->x, a->y, b->x, b->y);
}

// The edge's length over the sum of the other two.
double tsThinRatio(trianglerec *triangle, int edge) {
    return tsEdgeLength(triangle, edge) /
           (tsEdgeLength(triangle, (edge + 1) % 3) + tsEdgeLength(triangle, (edge + 2) % 3));
}

int tsLongestEdge(trianglerec *triangle) {
    const double l01 = tsEdgeLength(triangle, 0), l12 = tsEdgeLength(triangle, 1),
                 l20 = tsEdgeLength(triangle, 2);
    if (l01 >= l12 && l01 >= l20)
        return 0;
    return l12 >= l20 ? 1 : 2;
}

void tsClearVisited(tinrecord &tin) {
    for (trianglerec *t = tin.triangles.head; t; t = t->next)
        t->mark = 0;
}

// The spreading of the boundary selection from a selected triangle across
// the two edges after the one it passed by; each triangle is tested once,
// through the edge it is first entered by, depth first across the edge
// after the entered one.
void tsSpreadThinTriangles(trianglerec *from, int edge, double threshold) {
    std::vector<std::pair<trianglerec *, int>> pending;
    const auto enterNeighbours = [&pending](trianglerec *t, int e) {
        for (int other : {(e + 2) % 3, (e + 1) % 3})
            if (trianglerec *beyond = trGetNeighbour(t, other); beyond && !beyond->mark)
                pending.emplace_back(beyond, trEdgeIndexOfNeighbour(beyond, t));
    };
    enterNeighbours(from, edge);
    while (!pending.empty()) {
        auto [t, e] = pending.back();
        pending.pop_back();
        if (t->mark)
            continue;
        t->mark = 1;
        if (tsThinRatio(t, e) < threshold)
            continue;
        seToggleSelectedTriangle(t, 0);
        enterNeighbours(t, e);
    }
}

} // namespace

seSelectionLineTrack &seTrackSelectionLineHook() {
    static seSelectionLineTrack hook;
    return hook;
}

void sePickTriangle(const Pt2i &click) {
    tinrecord *tin = tsTinWithTriangles();
    if (!tin) {
        seBeepOnMiss();
        return;
    }
    const Pt3d at = seClickWorld(click);
    trianglelist &triangles = tin->triangles;
    trianglerec *found = tnGetLastFoundTriangle(triangles);
    bool notFound = true;
    if (vwGetProjectionKind() == vwPlanViewKind) {
        tnWalkToTriangle(triangles, found, at.x, at.y, notFound);
        if (notFound)
            found = tnFindTriangleLinear(triangles, at.x, at.y, notFound);
    } else {
        found = tnFindTriangleProjected(triangles, at.x, at.y, notFound);
    }
    if (notFound || !found) {
        seBeepOnMiss();
        return;
    }
    seToggleSelectedTriangle(found, 1);
    tnSetLastFoundTriangle(triangles, found);
    dpSetRedrawNeeded();
}

void seBoxSelectTriangles(const Pt2i &click) {
    Pt2i lower, upper;
    if (!seDragSelectionBoxOrMiss(click, lower, upper))
        return;
    tinrecord *tin = tsTinWithTriangles();
    if (!tin)
        return;
    Pt3d min, max;
    seWorldBoxOfPixels(lower, upper, min, max);
    for (trianglerec *t = tin->triangles.head; t; t = t->next) {
        bool inside = true;
        for (int corner = 0; corner < 3 && inside; ++corner)
            inside = seInWorldBox(tsCornerShown(t, corner), min, max);
        if (inside && !g_seltrianglelist.Contains(t)) {
            seToggleSelectedTriangle(t, 0);
            dpSetRedrawNeeded();
        }
    }
}

void seLineSelectTriangles(const Pt2i &click) {
    tinrecord *tin = tsTinWithTriangles();
    if (!tin) {
        seBeepOnMiss();
        return;
    }
    Pt2i end = click;
    if (const seSelectionLineTrack &track = seTrackSelectionLineHook();
        !track || !track(click, end))
        return;
    const Pt3d from = seClickWorld(click), to = seClickWorld(end);
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        for (int edge = 0; edge < 3; ++edge)
            if (gmSegmentsIntersect(from, to, tsCornerShown(t, edge),
                                    tsCornerShown(t, (edge + 1) % 3))) {
                seToggleSelectedTriangle(t, 1);
                break;
            }
    dpSetRedrawNeeded();
}

void seSelectAllTriangles() {
    tinrecord *tin = tsTinWithTriangles();
    if (!tin) {
        seBeepOnMiss();
        return;
    }
    if (g_seltrianglelist.Empty()) {
        std::vector<trianglerec *> all;
        all.reserve(static_cast<std::size_t>(tin->triangles.count));
        for (trianglerec *t = tin->triangles.head; t; t = t->next)
            all.push_back(t);
        g_seltrianglelist.PushEachAtHead(all);
    } else {
        for (trianglerec *t = tin->triangles.head; t; t = t->next)
            g_seltrianglelist.Append(t);
    }
    g_alltrianglesselected = 1;
    dpSetRedrawNeeded();
}

void seSelectThinTriangles(tinrecord &tin) {
    frameSelectTool(kTsSelectTriangleTool);
    tsClearVisited(tin);
    const double threshold = tnOptions().minLengthRatio;
    for (trianglerec *t = tin.triangles.head; t; t = t->next) {
        if (t->mark)
            continue;
        t->mark = 1;
        if (tsThinRatio(t, tsLongestEdge(t)) >= threshold)
            seToggleSelectedTriangle(t, 0);
    }
}

void seSelectThinBoundaryTriangles(tinrecord &tin) {
    frameSelectTool(kTsSelectTriangleTool);
    tsClearVisited(tin);
    const double threshold = tnOptions().minLengthRatio;
    for (trianglerec *t = tin.triangles.head; t; t = t->next) {
        // Only a triangle with a thin edge can pass at its boundary edge, and
        // one without can neither be selected nor pass on a selection: the
        // neighbour search is spared for it.
        if (tsThinRatio(t, tsLongestEdge(t)) < threshold)
            continue;
        int edge = 0;
        while (edge < 3 && trGetNeighbour(t, edge))
            ++edge;
        if (edge == 3)
            continue;
        t->mark = 1;
        if (tsThinRatio(t, edge) < threshold)
            continue;
        seToggleSelectedTriangle(t, 0);
        tsSpreadThinTriangles(t, edge, threshold);
    }
}

void sePolygonSelectTriangles(const std::vector<Pt2i> &polygon) {
    if (vwGetProjectionKind() != vwPlanViewKind) {
        gnShowMessage(gnMessageInformation, kSePolygonTrianglesPlanOnlyText, false);
        return;
    }
    tinrecord *tin = tsTinWithTriangles();
    if (polygon.empty() || !tin)
        return;
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    const gmPreparedRing ring = sePreparedWorldPolygon(polygon);
    for (trianglerec *t = tin->triangles.head; t; t = t->next) {
        bool inside = true;
        for (int corner = 0; corner < 3 && inside; ++corner) {
            const Pt3d p = tsCornerShown(t, corner);
            inside = ring.Classify(p.x, p.y) >= 0;
        }
        if (inside)
            g_seltrianglelist.Append(t);
    }
    dpSetRedrawNeeded();
}
