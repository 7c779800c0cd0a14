#include "source/terrain/tin/tnMergeTins.h"

#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "source/terrain/tin/etHandleDuplicateVertices.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnBoundaryToCoverage.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/tnTinConversions.h"
#include "source/terrain/tin/tnTrim.h"
#include "source/terrain/tin/tniBoundaryArcs.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "zylng/geometry/geoms.h"

namespace {

constexpr int kMergeDuplicateFlags = ET_DUPLICATES_DELETE | ET_DUPLICATES_GIVE_TRIANGLES;

// The coverage's polygons other than the universal one.
std::vector<fpolyrec *> mgPolygons(const zyl::coveragerec &coverage) {
    std::vector<fpolyrec *> polygons;
    for (fpolyrec *poly = coverage.polylist.list; poly; poly = poly->next)
        if (poly->id != 0)
            polygons.push_back(poly);
    return polygons;
}

void mgRemoveDuplicates(tinrecord &tin) {
    etHandleDuplicateVertices(&tin.vertices, &tin.triangles, gmXyTol(), kMergeDuplicateFlags, &tin);
}

void mgDeleteListed(const std::vector<tinrecord *> &tins) {
    for (tinrecord *tin : tins)
        tnDeleteTin(tin, tnTinList());
}

void mgDeleteTriangle(tinrecord &tin, trianglerec *triangle) {
    tnRemoveTriangleAdjacency(triangle);
    trDeleteTriangle(tin.triangles, triangle);
}

// The copy of the first TIN, named, that the overlap merges build on.
tinrecord *mgOverlapBase(const std::vector<tinrecord *> &tins, const std::string &name) {
    if (tins.empty())
        return nullptr;
    tinrecord *merged = tnCopyTin(*tins.front(), tnTinList());
    if (merged)
        tnSetTinName(merged, name);
    return merged;
}

// Marks the triangles along the polygon's outer loop: 2 on the right of
// each directed loop edge (inside), 1 on the left.
void mgMarkAlongLoop(tinrecord &target, const fpolyrec &polygon) {
    PolygonLoops loops;
    polygon.GetLoopPoints(loops, true);
    const std::vector<Pt3d> &points = loops.outer.locations;
    std::vector<vertexrec *> nearest(points.size(), nullptr);
    for (std::size_t k = 0; k < points.size(); ++k)
        tnFindNearestVertex(target.vertices, target.triangles, points[k].x, points[k].y,
                            nearest[k]);
    for (std::size_t k = 0; k < nearest.size(); ++k) {
        vertexrec *u = nearest[k];
        vertexrec *w = nearest[(k + 1) % nearest.size()];
        if (!u || !w || u == w)
            continue;
        if (trianglerec *inside = vrFindTriangleWithEdge(u, w))
            inside->mark = 2;
        if (trianglerec *outside = vrFindTriangleWithEdge(w, u))
            outside->mark = 1;
    }
}

void mgCutMarked(tinrecord &target) {
    std::vector<trianglerec *> marked;
    for (trianglerec *t = target.triangles.head; t; t = t->next)
        if (t->mark == 1 || t->mark == 2)
            marked.push_back(t);
    for (trianglerec *t : marked)
        trSpreadMark(t);
    for (int mark : {2, 1})
        for (trianglerec *t = target.triangles.head; t; t = t->next)
            if (t->mark == mark)
                for (int i = 0; i < 3; ++i)
                    trCorner(t, i)->mark = static_cast<unsigned char>(mark);
    for (trianglerec *t = target.triangles.head; t;) {
        trianglerec *next = t->next;
        if (t->mark == 2)
            mgDeleteTriangle(target, t);
        t = next;
    }
    for (vertexrec *v = target.vertices.head; v;) {
        vertexrec *next = v->next;
        if (v->mark == 2) {
            while (v->triangles)
                mgDeleteTriangle(target, v->triangles->triangle);
            vrUnlinkVertex(target.vertices, v, &target, true);
        }
        v = next;
    }
}

// Copies of the source's triangles, each with three new corners.
void mgCopyTriangles(const tinrecord &source, tinrecord &target) {
    for (const trianglerec *from = source.triangles.head; from; from = from->next) {
        vertexrec *corners[3] = {};
        for (int i = 0; i < 3; ++i) {
            const vertexrec *corner = trCorner(const_cast<trianglerec *>(from), i);
            vrNewVertex(target.vertices, corners[i], &target, true, nullptr);
            if (!corners[i])
                return;
            corners[i]->x = corner->x;
            corners[i]->y = corner->y;
            corners[i]->z = corner->z;
        }
        if (!tnNewLinkedTriangle(target.triangles, &target, corners[0], corners[1], corners[2]))
            return;
    }
}

} // namespace

void tnMergeAllRetriangulate(const std::vector<tinrecord *> &tins, bool deleteOld,
                             const std::string &name) {
    tinrecord *merged = tnNewTin(tnTinList(), true, nullptr);
    if (!merged)
        return;
    tnSetTinName(merged, name);
    for (const tinrecord *tin : tins)
        tnAddVerticesOfTin(*merged, *tin);
    vrTriangulate(merged->vertices, merged->triangles, false, merged);
    if (deleteOld)
        mgDeleteListed(tins);
}

void tnMergeOverlapRetriangulate(const std::vector<tinrecord *> &tins, bool deleteOld,
                                 const std::string &name) {
    tinrecord *merged = mgOverlapBase(tins, name);
    if (!merged)
        return;
    for (std::size_t k = 1; k < tins.size(); ++k) {
        tnRemoveVerticesInside(*tins[k], *merged);
        tnAddVerticesOfTin(*merged, *tins[k]);
    }
    vrTriangulate(merged->vertices, merged->triangles, false, merged);
    if (deleteOld)
        mgDeleteListed(tins);
}

void tnMergeOverlapKeepTriangles(const std::vector<tinrecord *> &tins, bool deleteOld,
                                 const std::string &name) {
    tinrecord *merged = mgOverlapBase(tins, name);
    if (!merged)
        return;
    for (std::size_t k = 1; k < tins.size(); ++k)
        tnPasteTin(tins[k], merged, false);
    if (deleteOld)
        mgDeleteListed(tins);
}

void tnRemoveVerticesInside(tinrecord &source, tinrecord &target) {
    zyl::coveragerec *boundary = nullptr;
    tnBoundaryToCoverage(source, boundary);
    if (!boundary)
        return;
    tnRemoveDrainageInside(target, *boundary);
    for (fpolyrec *polygon : mgPolygons(*boundary))
        tnDeleteVerticesInPolygon(*polygon, &target);
    mgRemoveDuplicates(target);
    feFreeCoverage(boundary, &feCoverageList());
}

void tnPasteTin(tinrecord *source, tinrecord *target, bool deleteSource) {
    if (!source || !target || !source->vertices.head)
        return;
    if (source->triangles.head) {
        zyl::coveragerec *boundary = nullptr;
        tnBoundaryToCoverage(*source, boundary);
        if (!boundary)
            return;
        zyl::coveragerec *previous = feGetActiveCoverage();
        feSetActiveCoverage(boundary, false);
        if (target->vertices.head && target->triangles.head) {
            tnRemoveDrainageInside(*target, *boundary);
            for (fpolyrec *polygon : mgPolygons(*boundary)) {
                tniCheckBoundaries(*polygon, *target);
                tniSwapTriangles(*polygon, *source);
                tniSwapTriangles(*polygon, *target);
            }
        }
        tnCutAndPasteTriangles(*source, *target);
        mgRemoveDuplicates(*target);
        feSetActiveCoverage(previous, false);
        feFreeCoverage(boundary, &feCoverageList());
    } else {
        tnAddVerticesOfTin(*target, *source);
        mgRemoveDuplicates(*target);
    }
    if (deleteSource)
        tnDeleteTin(source, tnTinList());
}

void tnCutAndPasteTriangles(tinrecord &source, tinrecord &target) {
    tnClearLastFoundTriangle(target.triangles);
    if (zyl::coveragerec *boundary = feGetActiveCoverage())
        for (const fpolyrec *polygon : mgPolygons(*boundary)) {
            for (trianglerec *t = target.triangles.head; t; t = t->next)
                t->mark = 0;
            for (vertexrec *v = target.vertices.head; v; v = v->next)
                v->mark = 0;
            mgMarkAlongLoop(target, *polygon);
            mgCutMarked(target);
        }
    mgCopyTriangles(source, target);
}

void tnRemoveDrainageInside(tinrecord & /*target*/, zyl::coveragerec & /*coverage*/) {
    // TINs carry no drainage streams until drainage on TINs is computed.
}

void trSpreadMark(trianglerec *triangle) {
    std::vector<trianglerec *> pending{triangle};
    while (!pending.empty()) {
        trianglerec *from = pending.back();
        pending.pop_back();
        // Pushed in reverse so that edge 0's neighbour is spread from first.
        for (int edge = 2; edge >= 0; --edge) {
            trianglerec *neighbour = trGetNeighbour(from, edge);
            if (neighbour && neighbour->mark == 0) {
                neighbour->mark = from->mark;
                pending.push_back(neighbour);
            }
        }
    }
}
