#include "shared/feature/ArcRepair.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <memory>

namespace {

// Places this close to a segment's end count as that end.
constexpr double kRelativeEndTolerance = 1e-8;

std::unique_ptr<Pt3d[]> ArcRepairPoints(const farcrec *a_arc, int &a_count) {
    Pt3d *points = nullptr;
    feGetArcMpoints(a_arc, points, a_count);
    return std::unique_ptr<Pt3d[]>(points);
}

// Turns both into nodes and merges the first into the second; false when
// either is missing or they are one record.
bool ArcRepairJoin(fpointrec *a_absorbed, fpointrec *a_survivor,
                   const ArcDeleteCallback &a_onDelete) {
    if (a_absorbed && !a_absorbed->node)
        feSwitchNodeVertex(a_absorbed, nullptr);
    if (a_survivor && !a_survivor->node)
        feSwitchNodeVertex(a_survivor, nullptr);
    if (!a_absorbed || !a_survivor || a_absorbed == a_survivor)
        return false;
    feMergeNodes(a_absorbed, a_survivor, a_onDelete);
    return true;
}

} // namespace

fpointrec *feArcPointRecord(const farcrec *a_arc, int a_index, int a_count) {
    if (a_index == 0)
        return a_arc->node[0];
    if (a_index == a_count - 1)
        return a_arc->node[1];
    const fpointptrrec *entry = a_arc->points;
    for (int k = 1; entry && k < a_index; ++k)
        entry = entry->next;
    return entry ? entry->fpoint : nullptr;
}

fpointrec *feArcPointOnSegment(farcrec *a_arc, int a_segment, const Pt3d &a_start,
                               const Pt3d &a_end, bool a_last, const Pt3d &a_location) {
    const double near = kRelativeEndTolerance * gmSquaredXyDistance(a_start, a_end);
    const int count = a_arc->GetNumPoints();
    if (gmSquaredXyDistance(a_location, a_start) < near)
        return feArcPointRecord(a_arc, a_segment, count);
    if (gmSquaredXyDistance(a_location, a_end) < near)
        return a_last ? a_arc->node[1] : feArcPointRecord(a_arc, a_segment + 1, count);
    fpointrec *vertex = feInsertVertexOnArc(a_arc->coverage, a_arc, a_segment, a_location, false);
    // The vertex is made a node next, which looks its arc up.
    if (vertex && a_arc->coverage && a_arc->coverage->HasVertexArcIndex())
        a_arc->coverage->SetVertexArc(vertex, a_arc);
    return vertex;
}

int feSplitArcSelfIntersection(farcrec *a_arc, const ArcDeleteCallback &a_onDelete) {
    int n = 0;
    const std::unique_ptr<Pt3d[]> p = ArcRepairPoints(a_arc, n);
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 2; j + 1 < n; ++j) {
            double x = 0, y = 0, z1 = 0, z2 = 0;
            if (!gmIntersectLineSegmentsWithTol(p[i], p[i + 1], p[j], p[j + 1], &x, &y, &z1, &z2,
                                                gmXyTol()))
                continue;
            const Pt3d at(x, y, z1);
            const double nearI = kRelativeEndTolerance * gmSquaredXyDistance(p[i], p[i + 1]);
            const double nearJ = kRelativeEndTolerance * gmSquaredXyDistance(p[j], p[j + 1]);
            const bool existingI =
                gmSquaredXyDistance(at, p[i]) < nearI || gmSquaredXyDistance(at, p[i + 1]) < nearI;
            const bool existingJ =
                gmSquaredXyDistance(at, p[j]) < nearJ || gmSquaredXyDistance(at, p[j + 1]) < nearJ;
            // The closing segments of a closed arc touch at its node: no
            // crossing to split, and the search goes on for a real one.
            if (existingI && existingJ) {
                const fpointrec *a = gmSquaredXyDistance(at, p[i]) < nearI
                                         ? feArcPointRecord(a_arc, i, n)
                                         : feArcPointRecord(a_arc, i + 1, n);
                const fpointrec *b = gmSquaredXyDistance(at, p[j]) < nearJ
                                         ? feArcPointRecord(a_arc, j, n)
                                         : feArcPointRecord(a_arc, j + 1, n);
                if (a == b)
                    continue;
            }
            fpointrec *first = feArcPointOnSegment(a_arc, i, p[i], p[i + 1], false, at);
            const int shifted = a_arc->GetNumPoints() > n ? j + 1 : j;
            fpointrec *second = feArcPointOnSegment(a_arc, shifted, p[j], p[j + 1], j + 2 == n, at);
            return ArcRepairJoin(first, second, a_onDelete) ? 1 : 0;
        }
    }
    return 0;
}

bool feSnapArcPointToSegment(const Pt3d *a_pointsA, const Pt3d *a_pointsB, int a_segment,
                             int a_pointB, farcrec *a_arcA, farcrec *a_arcB, int a_countA,
                             int a_countB, const ArcDeleteCallback &a_onDelete) {
    const Pt3d &p = a_pointsA[a_segment];
    const Pt3d &q = a_pointsA[a_segment + 1];
    const double near = kRelativeEndTolerance * gmSquaredXyDistance(p, q);
    Pt3d closest;
    const double gap = gmClosestPointOnSegment3D(p, q, a_pointsB[a_pointB], closest);
    if (!(gap < near))
        return false;
    fpointrec *onA =
        feArcPointOnSegment(a_arcA, a_segment, p, q, a_countA == a_segment + 2, closest);
    fpointrec *onB = feArcPointRecord(a_arcB, a_pointB, a_countB);
    return ArcRepairJoin(onA, onB, a_onDelete);
}

void feRemoveDegenerateFeatures(zyl::coveragerec *a_coverage) {
    bool deleted = false;
    auto beforeDeleting = [&deleted] {
        if (!deleted)
            feSuppressUniversalPolygonUpdate();
        deleted = true;
    };
    for (farcrec *arc = a_coverage->arclist.list; arc;) {
        farcrec *next = arc->next;
        if (!arc->node[0] || !arc->node[1] || (!arc->points && arc->node[0] == arc->node[1])) {
            beforeDeleting();
            feRemoveArc(a_coverage, arc, false);
        }
        arc = next;
    }
    fpolyrec *universal = a_coverage->polylist.list;
    for (fpolyrec *poly = universal ? universal->next : nullptr; poly;) {
        fpolyrec *next = poly->next;
        if (!poly->outer && !poly->inner) {
            beforeDeleting();
            feUnlinkPoly(a_coverage, poly);
        }
        poly = next;
    }
    if (deleted)
        feUpdateUniversalPolygon(a_coverage);
}

int feRemoveDegenerateLoops(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    int deleted = 0;
    for (farcrec *arc = coverage->arclist.list; arc;) {
        farcrec *next = arc->next;
        const int vertices = arc->NumVertices();
        if (arc->IsClosed() && vertices <= 1) {
            fpointrec *only = vertices == 1 ? arc->points->fpoint : nullptr;
            if (only && !only->node) {
                // The split's second piece runs from the former vertex back
                // to the node; it stays, the first piece goes.
                feSplitArcAtVertex(only, arc, nullptr);
            }
            feRemoveArc(coverage, arc, true);
            ++deleted;
        }
        arc = next;
    }
    return deleted;
}

bool feRemoveVertexFromArc(fpointptrrec *a_entry, farcrec *a_arc, zyl::coveragerec *a_coverage) {
    fpointrec *vertex = a_entry->fpoint;
    feDeleteVertex(&a_coverage->nodelist, vertex, a_arc, a_entry);
    delete a_entry;
    if (!a_arc->IsClosed())
        return false;
    if (!a_arc->points) {
        feRemoveArc(a_coverage, a_arc, true);
        return true;
    }
    if (!a_arc->points->next) {
        fpointrec *last = a_arc->points->fpoint;
        feSetFpointType(&a_coverage->nodelist, last, 'n');
    }
    return false;
}

int feRemoveDanglingArcs(double a_minLength, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    auto singleEnd = [](const fpointrec *a_node) {
        return a_node && a_node->node && a_node->node->arclist && !a_node->node->arclist->next;
    };
    int deleted = 0;
    for (farcrec *arc = coverage->arclist.list; arc;) {
        farcrec *next = arc->next;
        const bool dangling = singleEnd(arc->node[0]) || singleEnd(arc->node[1]) || arc->IsClosed();
        if (dangling && feGetArcLength2D(arc) < a_minLength) {
            feRemoveArc(coverage, arc, true);
            ++deleted;
        }
        arc = next;
    }
    return deleted;
}

void feDeleteSelectedArcs(int a_count, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    for (fpointrec *point = coverage->nodelist.list; point; point = point->next)
        point->flags = 0;
    feSuppressUniversalPolygonUpdate();
    int deleted = 0;
    for (farcrec *arc = coverage->arclist.list; arc && deleted < a_count;) {
        farcrec *next = arc->next;
        if (arc->selected) {
            for (fpointrec *end : arc->node)
                if (end)
                    end->flags = 1;
            feRemoveArc(coverage, arc, true);
            ++deleted;
        }
        arc = next;
    }
    feUpdateUniversalPolygon(coverage);
}

void feDeleteAllCoverages(zyl::coveragelisttype *a_list) {
    zyl::coveragelisttype &list = a_list ? *a_list : feCoverageList();
    while (zyl::coveragerec *coverage = list.list)
        feDeleteCoverage(coverage, &list);
}

void feResetCoverageList(zyl::coveragelisttype *a_list, bool a_createDefault) {
    feDeleteAllCoverages(a_list);
    feInitCoverageList(a_list, a_createDefault);
}
