#include "shared/feature/ArcEditing.h"

#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gen_messages.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>

namespace {

double &CoincidenceTolerance() {
    static double tolerance = 1e-8;
    return tolerance;
}

std::vector<farcrec *> &ArcSnapshot() {
    static std::vector<farcrec *> snapshot;
    return snapshot;
}

void ShowEditMessage(int a_kind, const char *a_text) {
    if (const auto &show = gnGetMessageHooks().showMessage)
        show(a_kind, a_text);
}

// The location (projected onto the segment with snap) with z interpolated
// by plan distance from the segment's ends.
Pt3d PointOnSegmentWithZ(const Pt3d &p0, const Pt3d &p1, const Pt3d &a_location, bool a_snap) {
    Pt3d result = a_location;
    if (a_snap) {
        const double dx = p1.x - p0.x, dy = p1.y - p0.y;
        const double lengthSquared = dx * dx + dy * dy;
        double t = 0.0;
        if (lengthSquared > 0.0)
            t = std::clamp(((a_location.x - p0.x) * dx + (a_location.y - p0.y) * dy) /
                               lengthSquared,
                           0.0, 1.0);
        result.x = p0.x + t * dx;
        result.y = p0.y + t * dy;
    }
    const double h = gmXyDistance(p0, result);
    const double o = gmXyDistance(result, p1);
    result.z = h < 1e-7 && o < 1e-7 ? p0.z : p0.z + h / (h + o) * (p1.z - p0.z);
    return result;
}

std::vector<fpointptrrec *> VertexEntries(const farcrec *a_arc) {
    std::vector<fpointptrrec *> entries;
    for (fpointptrrec *entry = a_arc->points; entry; entry = entry->next)
        entries.push_back(entry);
    return entries;
}

// The first and last entries of a vertex list.
struct EntryChain {
    fpointptrrec *head = nullptr;
    fpointptrrec *tail = nullptr;
};

// Takes the arc's vertex list away from it, reversed when asked.
EntryChain DetachVertices(farcrec *a_arc, bool a_reverse) {
    EntryChain chain{a_arc->points, a_arc->points};
    a_arc->points = nullptr;
    while (chain.tail && chain.tail->next)
        chain.tail = chain.tail->next;
    if (a_reverse) {
        for (fpointptrrec *entry = chain.head; entry; entry = entry->prev)
            std::swap(entry->next, entry->prev);
        std::swap(chain.head, chain.tail);
    }
    return chain;
}

// Links the chains one after the other into the arc's vertex list.
void SpliceVertices(farcrec *a_arc, std::initializer_list<EntryChain> a_chains) {
    fpointptrrec *last = nullptr;
    for (const EntryChain &chain : a_chains) {
        if (!chain.head)
            continue;
        chain.head->prev = last;
        (last ? last->next : a_arc->points) = chain.head;
        last = chain.tail;
    }
    if (last)
        last->next = nullptr;
}

// The chain slot of the polygon's loops that holds the side.
farcsiderec **ChainLinkTo(fpolyrec *a_poly, const farcsiderec *a_side) {
    auto search = [a_side](farcsiderec **a_link) -> farcsiderec ** {
        for (; *a_link; a_link = &(*a_link)->next)
            if (*a_link == a_side)
                return a_link;
        return nullptr;
    };
    if (farcsiderec **link = search(&a_poly->outer))
        return link;
    for (fpolylooprec *hole = a_poly->inner; hole; hole = hole->next)
        if (farcsiderec **link = search(&hole->sides))
            return link;
    return nullptr;
}

// The chain slot that holds the side: the next field of the side before it
// (a side of an arc at one of its arc's nodes), or a loop's head.
farcsiderec **LoopSlotOf(fpolyrec *a_poly, const farcsiderec *a_side) {
    for (fpointrec *end : a_side->farc->node) {
        for (farcptrrec *e = end && end->node ? end->node->arclist : nullptr; e; e = e->next)
            for (farcsiderec &other : e->farc->sides)
                if (other.next == a_side)
                    return &other.next;
    }
    if (a_poly->outer == a_side)
        return &a_poly->outer;
    for (fpolylooprec *hole = a_poly->inner; hole; hole = hole->next)
        if (hole->sides == a_side)
            return &hole->sides;
    return nullptr;
}

// Takes one side out of its polygon's loops, found from its neighbours
// rather than by walking the loops; a hole it leaves empty goes as well.
void RemoveSideFromLoop(fpolyrec *a_poly, farcsiderec *a_side) {
    farcsiderec **slot = LoopSlotOf(a_poly, a_side);
    if (!slot) {
        a_poly->RemoveArcSides(a_side->farc);
        return;
    }
    *slot = a_side->next;
    a_side->Clear();
    fpolylooprec **link = &a_poly->inner;
    while (*link) {
        fpolylooprec *hole = *link;
        if (!hole->sides) {
            *link = hole->next;
            delete hole;
        } else {
            link = &hole->next;
        }
    }
}

void AddVertexArcEntries(zyl::coveragerec *a_coverage, farcrec *a_arc) {
    if (a_coverage && a_coverage->HasVertexArcIndex())
        a_coverage->AddArcToVertexArcIndex(a_arc);
}

void JoinArcsAtNode(fpointrec *a_node, PointSwitchObserver *a_observer) {
    zyl::coveragerec *coverage = a_node->coverage;
    farcrec *survivor = a_node->node->arclist->farc;
    farcrec *removed = a_node->node->arclist->next->farc;
    if (feArcInSnapshot(removed))
        std::swap(survivor, removed);
    for (farcsiderec &side : removed->sides) {
        if (side.fpoly)
            RemoveSideFromLoop(side.fpoly, &side);
        side.fpoly = nullptr;
        side.next = nullptr;
        side.direction = kSideNotInLoop;
    }
    if (coverage) {
        std::vector<farcgrouprec *> groups;
        feGetArcGroupsWithArc(removed, groups, coverage);
        for (farcgrouprec *group : groups)
            feRemoveArcFromGroup(removed, group);
    }
    feUnlinkArcFromNodes(survivor);
    const bool nodeWasSurvivorsSecond = survivor->node[1] == a_node;
    const bool nodeWasRemovedsSecond = removed->node[1] == a_node;
    fpointrec *farEnd = nodeWasRemovedsSecond ? removed->node[0] : removed->node[1];
    survivor->node[nodeWasSurvivorsSecond ? 1 : 0] = farEnd;
    // The removed arc's vertices run on from the node when it was the
    // survivor's second node, and up to it otherwise.
    const EntryChain removedVertices =
        DetachVertices(removed, nodeWasSurvivorsSecond == nodeWasRemovedsSecond);
    const EntryChain ownVertices = DetachVertices(survivor, false);
    feRemoveArc(coverage, removed, false);
    feSetFpointType(coverage ? &coverage->nodelist : nullptr, a_node, 'v');
    fpointptrrec *nodeEntry = new fpointptrrec{a_node, nullptr, nullptr};
    const EntryChain node{nodeEntry, nodeEntry};
    if (nodeWasSurvivorsSecond)
        SpliceVertices(survivor, {ownVertices, node, removedVertices});
    else
        SpliceVertices(survivor, {removedVertices, node, ownVertices});
    AddVertexArcEntries(coverage, survivor);
    feLinkArcToNodes(survivor);
    feComputeArcMidpoint(coverage, survivor);
    if (const auto &update = feArcEditingHooks().updateReaches)
        update(survivor, false);
    if (a_observer)
        a_observer->notify(a_node, false);
}

// A new vertex of the coverage in a list entry of its own for the arc; null,
// with the out-of-memory report and nothing left behind, when either fails.
fpointptrrec *aeNewVertexEntry(zyl::coveragerec *coverage, farcrec *arc, const Pt3d *location) {
    fpointrec *vertex = nullptr;
    feNewFeaturePoint(coverage, vertex, 'v', location);
    fpointptrrec *entry = vertex ? new (std::nothrow) fpointptrrec : nullptr;
    if (!vertex || !entry) {
        if (vertex)
            feDeleteFeaturePoint(&coverage->nodelist, vertex, 'v', arc);
        gnReportOutOfMemory("feInsertVertex");
        return nullptr;
    }
    entry->fpoint = vertex;
    return entry;
}

} // namespace

ArcEditingHooks &feArcEditingHooks() {
    static ArcEditingHooks hooks;
    return hooks;
}

void feSetCoincidenceTolerance(double a_xmin, double a_xmax, double a_ymin, double a_ymax) {
    const double tolerance = ((a_xmax - a_xmin) + (a_ymax - a_ymin)) * 0.5 / 1e20;
    CoincidenceTolerance() = std::clamp(tolerance, 1e-11, 1e-4);
}

double feCoincidenceTolerance() { return CoincidenceTolerance(); }

bool feCoincident(double a_x1, double a_y1, double a_x2, double a_y2) {
    return std::fabs(a_x1 - a_x2) <= CoincidenceTolerance() &&
           std::fabs(a_y1 - a_y2) <= CoincidenceTolerance();
}

void feSnapshotArcList(const farclisttype *a_arcs) {
    std::vector<farcrec *> &snapshot = ArcSnapshot();
    snapshot.clear();
    for (farcrec *arc = a_arcs->list; arc; arc = arc->next)
        snapshot.push_back(arc);
    std::sort(snapshot.begin(), snapshot.end());
}

void feFreeArcSnapshot() { std::vector<farcrec *>().swap(ArcSnapshot()); }

bool feArcInSnapshot(const farcrec *a_arc) {
    const std::vector<farcrec *> &snapshot = ArcSnapshot();
    return std::binary_search(snapshot.begin(), snapshot.end(), a_arc);
}

farcrec *feNewArcFromPoints(zyl::coveragerec *a_coverage, const Pt3d *a_points, int a_count) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (a_count < 2)
        return nullptr;
    const Pt3d &first = a_points[0];
    const Pt3d &last = a_points[a_count - 1];
    if (gmEqualPointsXYZWithTol(first, last, gmXyTol()) && a_count < 3)
        return nullptr;
    farcrec *arc = nullptr;
    feNewFeatureArc(coverage, arc);
    if (!arc)
        return nullptr;
    feNewFeaturePoint(coverage, arc->node[0], 'n', &first);
    if (!arc->node[0]) {
        feDeleteArc(coverage, arc, false);
        return nullptr;
    }
    if (gmEqualPointsXYZ(first, last, 1e-9))
        arc->node[1] = arc->node[0];
    else
        feNewFeaturePoint(coverage, arc->node[1], 'n', &last);
    feLinkArcToNodes(arc);
    fpointptrrec *previous = nullptr;
    for (int i = 1; i < a_count - 1; ++i) {
        fpointrec *vertex = nullptr;
        feNewFeaturePoint(coverage, vertex, 'v', &a_points[i]);
        fpointptrrec *entry = new fpointptrrec{vertex, nullptr, previous};
        if (previous)
            previous->next = entry;
        else
            arc->points = entry;
        previous = entry;
    }
    feComputeArcMidpoint(coverage, arc);
    return arc;
}

farcrec *feNewArcFromPointVector(zyl::coveragerec *a_coverage, const std::vector<Pt3d> &a_points) {
    if (a_points.empty())
        return nullptr;
    return feNewArcFromPoints(a_coverage, a_points.data(), static_cast<int>(a_points.size()));
}

farcrec *feNewArcBetweenNodes(zyl::coveragerec *a_coverage, fpointrec *a_first,
                              fpointrec *a_second) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (a_first == a_second || a_first->FindArcToNode(a_second))
        return nullptr;
    farcrec *arc = nullptr;
    feNewFeatureArc(coverage, arc);
    if (!arc)
        return nullptr;
    arc->node[0] = a_first;
    arc->node[1] = a_second;
    feLinkArcToNodes(arc);
    if (feArcIsStream(arc) && feStreamArcIsInLoop(arc)) {
        feRemoveArc(coverage, arc, true);
        ShowEditMessage(gnMessageWarning, "Error:  Stream feature line cannot close on itself.");
        return nullptr;
    }
    if (const auto &draw = feArcEditingHooks().drawNewArc)
        draw(arc);
    feComputeArcMidpoint(coverage, arc);
    return arc;
}

bool feCheckNewArcEnds(zyl::coveragerec *a_coverage, int a_count, fpointrec *a_first,
                       fpointrec *a_second) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!a_first)
        return true;
    auto refuse = [](const char *a_text) {
        ShowEditMessage(gnMessageError, a_text);
        return false;
    };
    if (a_count == 2 && a_second) {
        const bool firstIsNode = a_first->node != nullptr;
        const bool secondIsNode = a_second->node != nullptr;
        if (firstIsNode && secondIsNode) {
            const farcrec *joining = a_first->FindArcToNode(a_second);
            if (joining && !joining->points)
                return refuse("Error:  Cannot create arc from adjacent feature points.");
        } else if (firstIsNode != secondIsNode) {
            const fpointrec *node = firstIsNode ? a_first : a_second;
            const fpointrec *vertex = firstIsNode ? a_second : a_first;
            for (const farcrec *arc = coverage ? coverage->arclist.list : nullptr; arc;
                 arc = arc->next) {
                if (!arc->points)
                    continue;
                const fpointptrrec *lastEntry = arc->points;
                while (lastEntry->next)
                    lastEntry = lastEntry->next;
                if ((arc->node[0] == node && arc->points->fpoint == vertex) ||
                    (arc->node[1] == node && lastEntry->fpoint == vertex))
                    return refuse("Error:  Cannot create overlapping arcs.");
            }
        } else {
            for (const farcrec *arc = coverage ? coverage->arclist.list : nullptr; arc;
                 arc = arc->next)
                for (const fpointptrrec *e = arc->points; e && e->next; e = e->next)
                    if ((e->fpoint == a_first && e->next->fpoint == a_second) ||
                        (e->fpoint == a_second && e->next->fpoint == a_first))
                        return refuse("Error:  Cannot create overlapping arcs.");
        }
    }
    if (a_second && a_second == a_first) {
        if (a_count == 2)
            return refuse("Cannot create a zero length arc.");
        if (a_count == 3)
            return refuse("Cannot create a closed arc with one vertex.");
    }
    return true;
}

Pt3d feArcSegmentPoint(const farcrec *a_arc, int a_segment, const Pt3d &a_location, bool a_snap,
                       fpointptrrec *&a_before, fpointptrrec *&a_after) {
    const std::vector<fpointptrrec *> entries = VertexEntries(a_arc);
    const int count = static_cast<int>(entries.size());
    const int k = std::clamp(a_segment, 0, count);
    a_before = k == 0 ? nullptr : entries[k - 1];
    a_after = k < count ? entries[k] : nullptr;
    const Pt3d &p0 = a_before ? a_before->fpoint->location : a_arc->node[0]->location;
    const Pt3d &p1 = a_after ? a_after->fpoint->location : a_arc->node[1]->location;
    return PointOnSegmentWithZ(p0, p1, a_location, a_snap);
}

fpointrec *feInsertVertex(zyl::coveragerec *a_coverage, farcrec *a_arc, fpointptrrec **a_cursor,
                          const Pt3d &a_location, bool a_snap) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    fpointptrrec *entry = aeNewVertexEntry(coverage, a_arc, nullptr);
    if (!entry)
        return nullptr;
    fpointrec *vertex = entry->fpoint;
    fpointptrrec *at = a_cursor ? *a_cursor : nullptr;
    const Pt3d &p0 = at ? at->fpoint->location : a_arc->node[0]->location;
    const fpointptrrec *following = at ? at->next : a_arc->points;
    const Pt3d &p1 = following ? following->fpoint->location : a_arc->node[1]->location;
    vertex->location = PointOnSegmentWithZ(p0, p1, a_location, a_snap);
    if (at) {
        entry->prev = at;
        entry->next = at->next;
        if (at->next)
            at->next->prev = entry;
        at->next = entry;
    } else {
        entry->next = a_arc->points;
        if (a_arc->points)
            a_arc->points->prev = entry;
        a_arc->points = entry;
    }
    if (a_cursor)
        *a_cursor = entry;
    if (coverage && coverage->HasVertexArcIndex())
        coverage->SetVertexArc(vertex, a_arc);
    return vertex;
}

fpointrec *feInsertVertexOnArc(zyl::coveragerec *a_coverage, farcrec *a_arc, int a_segment,
                               const Pt3d &a_location, bool a_snap) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    fpointptrrec *before = nullptr, *after = nullptr;
    const Pt3d point = feArcSegmentPoint(a_arc, a_segment, a_location, a_snap, before, after);
    if (before && before->fpoint->location == point)
        return before->fpoint;
    if (after && after->fpoint->location == point)
        return after->fpoint;
    fpointptrrec *entry = aeNewVertexEntry(coverage, a_arc, &point);
    if (!entry)
        return nullptr;
    fpointrec *vertex = entry->fpoint;
    entry->prev = before;
    entry->next = after;
    if (before)
        before->next = entry;
    else
        a_arc->points = entry;
    if (after)
        after->prev = entry;
    return vertex;
}

void feSwitchNodeVertex(fpointrec *a_point, PointSwitchObserver *a_observer) {
    if (!a_point->node) {
        zyl::coveragerec *coverage = a_point->coverage;
        if (farcrec *arc = coverage ? coverage->arclist.FindArcWithPoint(a_point, false) : nullptr)
            feSplitArcAtVertex(a_point, arc, a_observer);
        return;
    }
    const farcptrrec *first = a_point->node->arclist;
    if (!first || !first->next || first->next->next || first->farc == first->next->farc)
        return;
    JoinArcsAtNode(a_point, a_observer);
}

void feSplitArcAtVertex(fpointrec *a_vertex, farcrec *a_arc, PointSwitchObserver *a_observer) {
    if (!a_vertex || a_vertex->node || !a_arc)
        return;
    zyl::coveragerec *coverage = a_arc->coverage ? a_arc->coverage : a_vertex->coverage;
    feUnlinkArcFromNodes(a_arc);
    feSetFpointType(coverage ? &coverage->nodelist : nullptr, a_vertex, 'n');
    farcrec *split = nullptr;
    feNewFeatureArc(coverage, split);
    if (!split) {
        feLinkArcToNodes(a_arc);
        return;
    }
    feCreateArcAtts(split, a_arc);
    split->SetSelected(a_arc->selected);
    split->visible = a_arc->visible;
    split->elevation = a_arc->elevation;
    split->node[0] = a_vertex;
    split->node[1] = a_arc->node[1];
    fpointptrrec *own = a_arc->points;
    while (own && own->fpoint != a_vertex)
        own = own->next;
    if (own) {
        split->points = own->next;
        if (split->points)
            split->points->prev = nullptr;
        if (own->prev)
            own->prev->next = nullptr;
        else
            a_arc->points = nullptr;
        delete own;
    }
    AddVertexArcEntries(coverage, split);
    for (int s = 0; s < 2; ++s) {
        farcsiderec &side = a_arc->sides[s];
        if (!side.fpoly)
            continue;
        farcsiderec &added = split->sides[s];
        added.fpoly = side.fpoly;
        added.farc = split;
        added.direction = side.direction;
        if (side.direction) {
            if (farcsiderec **link = ChainLinkTo(side.fpoly, &side)) {
                added.next = &side;
                *link = &added;
            }
        } else {
            added.next = side.next;
            side.next = &added;
        }
    }
    a_arc->node[1] = a_vertex;
    feLinkArcToNodes(a_arc);
    feLinkArcToNodes(split);
    feComputeArcMidpoint(coverage, a_arc);
    feComputeArcMidpoint(coverage, split);
    if (coverage) {
        std::vector<farcgrouprec *> groups;
        feGetArcGroupsWithArc(a_arc, groups, coverage);
        for (farcgrouprec *group : groups)
            feAddArcToGroup(a_arc, split, group);
    }
    if (const auto &update = feArcEditingHooks().updateReaches)
        update(split, true);
    if (a_observer)
        a_observer->notify(a_vertex, true);
}

fpointrec *feMergeNodes(fpointrec *a_absorbed, fpointrec *a_survivor,
                        const ArcDeleteCallback &a_callback) {
    if (a_absorbed == a_survivor)
        return a_survivor;
    zyl::coveragerec *coverage = a_absorbed->coverage ? a_absorbed->coverage : a_survivor->coverage;
    std::vector<farcrec *> arcs;
    feGetOtherArcsAtNode(nullptr, arcs, a_absorbed);
    std::vector<farcrec *> moved;
    for (farcrec *arc : arcs) {
        const fpointrec *other = arc->node[0] == a_absorbed ? arc->node[1] : arc->node[0];
        if (!arc->points && other == a_survivor) {
            if (a_callback)
                a_callback(arc);
            feUnlinkArcFromNodes(arc);
            feDeleteArc(coverage, arc, false);
            continue;
        }
        feUnlinkArcFromNodes(arc);
        for (fpointrec *&end : arc->node)
            if (end == a_absorbed)
                end = a_survivor;
        feLinkArcToNodes(arc);
        moved.push_back(arc);
    }
    const int coverageType = coverage && coverage->atts ? coverage->atts->GetCoverageType() : 0;
    for (farcrec *arc : moved)
        feCheckStreamArcDownstream(arc, coverageType, true, 0);
    feMergeNodeAtts(a_survivor, a_absorbed);
    if (coverage)
        feDeleteFeaturePoint(a_absorbed->kind == 'p' ? &coverage->pointlist : &coverage->nodelist,
                             a_absorbed, a_absorbed->kind, nullptr);
    return a_survivor;
}

void feJoinNewArcEnd(fpointrec *a_existing, zyl::coveragerec *a_coverage, fpointrec *a_end) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!a_existing->node)
        feSwitchNodeVertex(a_existing, nullptr);
    if (a_existing->kind == 'p')
        feSwitchPointNode(coverage, a_existing, true);
    if (a_existing->node && a_end->node)
        a_end->node->id = a_existing->node->id;
    if (a_existing->node)
        feMergeNodes(a_existing, a_end, {});
}

void feMergePointIntoNode(zyl::coveragerec *a_coverage, fpointrec *&a_cursor,
                          fpointrec *&a_target) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    fpointrec *point = a_cursor;
    fpointrec *successor = point->next;
    if (!point->node)
        feSwitchNodeVertex(point, nullptr);
    if (!a_target->node)
        feSwitchNodeVertex(a_target, nullptr);
    if (a_target->kind == 'p')
        feSwitchPointNode(coverage, a_target, true);
    feMergeNodes(point, a_target, {});
    a_cursor = successor;
}

void feSelectedVerticesToNodes(zyl::coveragerec *a_coverage, PointSwitchObserver *a_observer) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    bool indexed = false;
    for (fpointrec *point = coverage->nodelist.list; point;) {
        fpointrec *next = point->next;
        if (!point->node && point->selected) {
            if (!indexed && !coverage->HasVertexArcIndex())
                coverage->BuildVertexArcIndex(false);
            indexed = true;
            feSwitchNodeVertex(point, a_observer);
            point->selected = 0;
        }
        point = next;
    }
    coverage->FreeVertexArcIndex();
}

void feSwitchSelectedNodesVertices(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    feSelectedVerticesToNodes(coverage, nullptr);
    for (fpointrec *point = coverage->nodelist.list; point;) {
        fpointrec *next = point->next;
        if (point->node && point->selected) {
            point->selected = 0;
            feSwitchNodeVertex(point, nullptr);
        }
        point = next;
    }
}
