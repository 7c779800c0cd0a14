#include "shared/feature/SelectedPointDeletion.h"

#include "Shared1/settings/SettingsAccess.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/ArcRepair.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/FeatureQueries.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "zylng/geometry/geoms.h"

#include <vector>

namespace {

constexpr int kGenericArcType = 0;
constexpr int kRidgeArcType = 2;

bool ConnectAfterDelete() {
    bool connect = true;
    stGetBoolSetting("FeatureLine", "g_connectafterdelete", connect, false, false);
    return connect;
}

// The arc collapsed when a node of three or more arcs goes: a stream ending
// there, else a ridge, else a generic arc, else the first.
farcrec *ArcToCollapse(const std::vector<farcrec *> &a_arcs, const fpointrec *a_node) {
    for (farcrec *arc : a_arcs)
        if (feArcIsStream(arc) && arc->node[1] == a_node)
            return arc;
    for (int type : {kRidgeArcType, kGenericArcType})
        for (farcrec *arc : a_arcs)
            if (arc->Type() == type)
                return arc;
    return a_arcs.front();
}

// Handles the arcs at a selected node; true when the node itself is to go.
bool DetachNodeArcs(zyl::coveragerec *a_coverage, fpointrec *a_node, bool a_connect) {
    std::vector<farcrec *> arcs;
    feGetOtherArcsAtNode(nullptr, arcs, a_node);
    if (!a_connect || arcs.size() == 1) {
        for (farcrec *arc : arcs)
            feRemoveArc(a_coverage, arc, false);
    } else if (arcs.size() == 2) {
        // A node that cannot be switched stays.
        feSwitchNodeVertex(a_node, nullptr);
        a_node->flags = 1;
    } else if (arcs.size() > 2) {
        farcrec *collapsed = ArcToCollapse(arcs, a_node);
        fpointrec *far = collapsed->node[0] == a_node ? collapsed->node[1] : collapsed->node[0];
        farcrec *removed = collapsed;
        feRemoveArc(a_coverage, removed, false);
        for (farcrec *arc : arcs) {
            if (arc == collapsed)
                continue;
            feUnlinkArcFromNodes(arc);
            for (fpointrec *&end : arc->node)
                if (end == a_node)
                    end = far;
            feLinkArcToNodes(arc);
        }
    }
    return a_node->flags == 0;
}

fpointrec *NextNode(fpointrec *a_point) {
    fpointrec *next = a_point ? a_point->next : nullptr;
    while (next && !next->node)
        next = next->next;
    return next;
}

} // namespace

void feDeleteSelectedPoints(int a_count, zyl::coveragerec *a_coverage, bool) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    feSuppressUniversalPolygonUpdate();
    coverage->BuildVertexArcIndex(false);
    bool anySelected = false;
    for (fpointrec *point = coverage->nodelist.list; point;) {
        fpointrec *next = point->next;
        if (point->node && !point->node->arclist)
            feSwitchPointNode(coverage, point, false);
        else
            anySelected |= point->selected != 0;
        point = next;
    }
    for (fpointrec *point = coverage->nodelist.list; point; point = point->next)
        point->flags = 0;

    const bool connect = ConnectAfterDelete();
    int deleted = 0;
    fpointrec *node = coverage->nodelist.list;
    if (node && !node->node)
        node = NextNode(node);
    while (node && deleted < a_count) {
        fpointrec *next = NextNode(node);
        if (node->selected && DetachNodeArcs(coverage, node, connect)) {
            std::vector<farcrec *> remaining;
            feGetOtherArcsAtNode(nullptr, remaining, node);
            for (farcrec *arc : remaining)
                feRemoveArc(coverage, arc, false);
            feDeleteFeaturePoint(&coverage->nodelist, node, 'n', nullptr);
            ++deleted;
        }
        node = next;
    }
    coverage->RemoveOrphanedNodes();

    for (fpointrec *point = coverage->pointlist.list; point && deleted < a_count;) {
        fpointrec *next = point->next;
        if (point->selected) {
            feDeleteFeaturePoint(&coverage->pointlist, point, 'p', nullptr);
            ++deleted;
        }
        point = next;
    }

    for (fpointrec *vertex = coverage->nodelist.list; vertex;) {
        fpointrec *next = vertex->next;
        if (vertex->node || !(vertex->selected || vertex->flags)) {
            vertex = next;
            continue;
        }
        farcrec *arc = coverage->arclist.FindArcWithPoint(vertex, false);
        fpointptrrec *entry = arc ? arc->points : nullptr;
        while (entry && entry->fpoint != vertex)
            entry = entry->next;
        if (entry) {
            feDeleteVertex(&coverage->nodelist, vertex, arc, entry);
            delete entry;
            if (arc->IsClosed() && arc->NumVertices() <= 1) {
                const fpointrec *remaining = arc->points ? arc->points->fpoint : nullptr;
                const fpointrec *end = arc->node[0];
                const bool endGoes =
                    end && end->node && end->node->arclist && end->node->arclist->next &&
                    end->node->arclist->next->farc == arc && end->node->arclist->farc == arc &&
                    !end->node->arclist->next->next;
                while (next && (next == remaining || (endGoes && next == end)))
                    next = next->next;
                feRemoveArc(coverage, arc, true);
            }
        }
        vertex = next;
    }

    coverage->FreeVertexArcIndex();
    if (anySelected)
        feUpdateUniversalPolygon(coverage);
    else
        feUniversalPolygonSwitches().suppress = false;
}

fpointrec *feInsertVertexAtDistance(zyl::coveragerec *a_coverage, farcrec *a_arc, double a_distance,
                                    bool a_snap) {
    constexpr double kNearExisting = 1e-6;
    if (a_distance < kNearExisting)
        return nullptr;
    Pt3d location;
    int segment = 0;
    bool atVertex = false;
    if (!feArcPointAtDistance(a_arc, a_distance, location, &segment, &atVertex) || atVertex ||
        segment < 1)
        return nullptr;
    // Just short of the segment's end is at an existing point too.
    std::vector<Pt3d> points;
    feGetArcPoints(a_arc, points, nullptr);
    if (gmXyDistance(location, points[static_cast<size_t>(segment)]) <= kNearExisting)
        return nullptr;
    return feInsertVertexOnArc(a_coverage, a_arc, segment - 1, location, a_snap);
}
