#include "shared/feature/flineutl.h"

#include "Shared1/geometry/extents.h"
#include "Shared1/geometry/gmPointLinePlane.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <limits>
#include <new>
#include <set>

namespace {

// The arc's point locations: start node, vertices, end node.
std::vector<Pt3d> ArcLocations(const farcrec *a_arc) {
    std::vector<Pt3d> locations;
    locations.push_back(a_arc->node[0]->location);
    for (const fpointptrrec *entry = a_arc->points; entry; entry = entry->next)
        locations.push_back(entry->fpoint->location);
    locations.push_back(a_arc->node[1]->location);
    return locations;
}

bool ArcsConnected(const farcrec *a_one, const farcrec *a_two) {
    for (const fpointrec *end : {a_two->node[0], a_two->node[1]}) {
        if (!end || !end->node)
            continue;
        for (const farcptrrec *entry = end->node->arclist; entry; entry = entry->next)
            if (entry->farc == a_one)
                return true;
    }
    return false;
}

// Sorts the records of a doubly linked list by id and relinks them; sets
// idgaps from the sorted ids.
template <class Record, class List>
void RelinkSortedById(List &a_list, std::vector<Record *> &a_records, std::int32_t a_firstId) {
    std::sort(a_records.begin(), a_records.end(),
              [](const Record *a, const Record *b) { return a->id < b->id; });
    for (size_t i = 0; i < a_records.size(); ++i) {
        a_records[i]->prev = i ? a_records[i - 1] : nullptr;
        a_records[i]->next = i + 1 < a_records.size() ? a_records[i + 1] : nullptr;
    }
    a_list.list = a_records.front();
    a_list.tail = a_records.back();
    bool gaps = a_records.size() == 1 && a_records.front()->id != a_firstId;
    for (size_t i = 1; i < a_records.size(); ++i)
        gaps = gaps || a_records[i]->id - a_records[i - 1]->id > 1;
    a_list.idgaps = gaps ? 1 : 0;
}

} // namespace

double farcrec::GetLength3D() const {
    const std::vector<Pt3d> locations = ArcLocations(this);
    double length = 0.0;
    for (size_t i = 1; i < locations.size(); ++i)
        length += gmDistance3D(locations[i - 1], locations[i]);
    return length;
}

void farcrec::GetExtents(Pt3d &a_min, Pt3d &a_max) const {
    a_min = a_max = node[0]->location;
    for (const Pt3d &location : ArcLocations(this))
        gmAddToExtents(location, a_min, a_max);
}

void farcrec::AddToExtents(zyl::Extents2D &a_box) const {
    Pt3d low, high;
    GetExtents(low, high);
    a_box.AddPoint(low);
    a_box.AddPoint(high);
}

void farcrec::GetFpoints(std::vector<fpointrec *> &a_points, int *a_count) const {
    a_points.clear();
    a_points.push_back(node[0]);
    for (const fpointptrrec *entry = points; entry; entry = entry->next)
        a_points.push_back(entry->fpoint);
    a_points.push_back(node[1]);
    if (a_count)
        *a_count = static_cast<int>(a_points.size());
}

bool farcrec::GetUpstreamLakeArcs(std::vector<farcrec *> &a_arcs) const {
    a_arcs.clear();
    for (const farcptrrec *entry = node[0]->node->arclist; entry; entry = entry->next) {
        farcrec *arc = entry->farc;
        if (arc != this && feArcIsLake(arc) && arc->node[1] == node[0])
            a_arcs.push_back(arc);
    }
    return !a_arcs.empty();
}

bool farcrec::GetDownstreamStreamArcs(std::vector<farcrec *> &a_arcs) const {
    a_arcs.clear();
    for (const farcptrrec *entry = node[1]->node->arclist; entry; entry = entry->next)
        if (entry->farc != this && feArcIsStream(entry->farc))
            a_arcs.push_back(entry->farc);
    return !a_arcs.empty();
}

farcrec *fpointrec::FindArcToNode(const fpointrec *a_other) const {
    if (!node)
        return nullptr;
    for (const farcptrrec *entry = node->arclist; entry; entry = entry->next) {
        const farcrec *arc = entry->farc;
        const fpointrec *opposite = arc->node[0] == this ? arc->node[1] : arc->node[0];
        if (opposite == a_other)
            return entry->farc;
    }
    return nullptr;
}

farcrec *fpointrec::GetInflowStreamArc() const {
    if (!node)
        return nullptr;
    for (const farcptrrec *entry = node->arclist; entry; entry = entry->next)
        if (feArcIsStream(entry->farc) && entry->farc->node[1] == this)
            return entry->farc;
    return nullptr;
}

farcrec *farclisttype::FindArcWithPoint(const fpointrec *a_vertex, bool a_noIndex) const {
    if (!a_noIndex && a_vertex && a_vertex->coverage && a_vertex->coverage->HasVertexArcIndex())
        if (farcrec *arc = a_vertex->coverage->FindVertexArc(a_vertex))
            return arc;
    for (farcrec *arc = list; arc; arc = arc->next)
        for (const fpointptrrec *entry = arc->points; entry; entry = entry->next)
            if (entry->fpoint == a_vertex)
                return arc;
    return nullptr;
}

bool farclisttype::GetExtents(Pt3d &a_min, Pt3d &a_max) const {
    if (!list)
        return false;
    list->GetExtents(a_min, a_max);
    for (const farcrec *arc = list->next; arc; arc = arc->next) {
        Pt3d low, high;
        arc->GetExtents(low, high);
        gmAddToExtents(low, a_min, a_max);
        gmAddToExtents(high, a_min, a_max);
    }
    return true;
}

double feGetArcLength2D(const farcrec *a_arc) { return feGetPolylineLength2D(ArcLocations(a_arc)); }

double feGetPolylineLength2D(const std::vector<Pt3d> &a_points) {
    double length = 0.0;
    for (size_t i = 1; i < a_points.size(); ++i)
        length += gmXyDistance(a_points[i - 1], a_points[i]);
    return length;
}

void feComputeArcMidpoint(zyl::coveragerec *, farcrec *a_arc) {
    if (!a_arc || !a_arc->node[0] || !a_arc->node[1])
        return;
    if (!a_arc->points) {
        a_arc->labelloc = (a_arc->node[0]->location + a_arc->node[1]->location) / 2.0;
        return;
    }
    // Called at every split and join: the points are walked in place.
    auto forEachSegment = [a_arc](auto a_visit) {
        const Pt3d *start = &a_arc->node[0]->location;
        for (const fpointptrrec *entry = a_arc->points; entry; entry = entry->next) {
            if (!a_visit(*start, entry->fpoint->location, false))
                return;
            start = &entry->fpoint->location;
        }
        a_visit(*start, a_arc->node[1]->location, true);
    };
    double total = 0.0;
    forEachSegment([&](const Pt3d &a_start, const Pt3d &a_end, bool) {
        total += gmSquaredXyDistance(a_start, a_end);
        return true;
    });
    const double target = total / 2.0;
    double before = 0.0;
    forEachSegment([&](const Pt3d &a_start, const Pt3d &a_end, bool a_last) {
        const double measure = gmSquaredXyDistance(a_start, a_end);
        if (!a_last && before + measure <= target) {
            before += measure;
            return true;
        }
        const double t = measure > 0.0 ? (target - before) / measure : 0.0;
        a_arc->labelloc = a_start + (a_end - a_start) * t;
        return false;
    });
}

void feGetArcMpoints(const farcrec *a_arc, Pt3d *&a_points, int &a_count) {
    a_points = nullptr;
    a_count = 0;
    int room = 20;
    Pt3d *points = new (std::nothrow) Pt3d[room];
    if (!points) {
        gnReportOutOfMemory("feGetArcMpoints 1");
        return;
    }
    int count = 0;
    auto append = [&](const Pt3d &a_location) {
        if (count == room) {
            Pt3d *grown = new (std::nothrow) Pt3d[room * 2];
            if (!grown) {
                gnReportOutOfMemory("feGetArcMpoints 2");
                delete[] points;
                points = nullptr;
                return false;
            }
            std::copy(points, points + count, grown);
            delete[] points;
            points = grown;
            room *= 2;
        }
        points[count++] = a_location;
        return true;
    };
    if (!append(a_arc->node[0]->location))
        return;
    for (const fpointptrrec *entry = a_arc->points; entry; entry = entry->next)
        if (!append(entry->fpoint->location))
            return;
    if (!append(a_arc->node[1]->location))
        return;
    a_points = points;
    a_count = count;
}

int feCollectOtherArcsAtNode(const farcrec *a_arc, farcrec **&a_arcs, const fpointrec *a_node) {
    a_arcs = nullptr;
    std::vector<farcrec *> others;
    for (const farcptrrec *entry = a_node->node->arclist; entry; entry = entry->next)
        if (entry->farc != a_arc &&
            std::find(others.begin(), others.end(), entry->farc) == others.end())
            others.push_back(entry->farc);
    if (others.empty())
        return 0;
    a_arcs = new farcrec *[others.size()];
    std::copy(others.begin(), others.end(), a_arcs);
    return static_cast<int>(others.size());
}

bool feArcIsStream(const farcrec *a_arc) { return a_arc && feIsStreamArcType(a_arc->Type()); }

bool feArcIsLake(const farcrec *a_arc) { return a_arc && feIsLakeType(a_arc->Type()); }

void feRefreshArcAdverseFlag(farcrec *a_arc) {
    std::vector<fpointrec *> points;
    a_arc->GetFpoints(points, nullptr);
    a_arc->adverse = 0;
    for (size_t k = 1; k < points.size(); ++k)
        if (points[k] && points[k - 1] && points[k]->loc.z < points[k - 1]->loc.z)
            a_arc->adverse = 1;
}

farcrec *feGetUpstreamStreamArc(const farcrec *a_arc) {
    const fpointrec *start = a_arc->node[0];
    if (!start || !start->node)
        return nullptr;
    for (const farcptrrec *entry = start->node->arclist; entry; entry = entry->next) {
        farcrec *arc = entry->farc;
        if (arc != a_arc && feArcIsStream(arc) && arc->node[1] == start)
            return arc;
    }
    return nullptr;
}

bool feNodeHasNoOtherInflow(const farcrec *a_arc, const fpointrec *a_node) {
    for (const farcptrrec *entry = a_node->node->arclist; entry; entry = entry->next) {
        const farcrec *arc = entry->farc;
        if (arc != a_arc && feArcIsStream(arc) && arc->node[0] != a_node)
            return false;
    }
    return true;
}

int feStreamArcIsInLoop(const farcrec *a_arc) {
    // A ring upstream that does not hold the arc would be walked for ever.
    std::set<const farcrec *> seen{a_arc};
    for (const farcrec *arc = feGetUpstreamStreamArc(a_arc); arc;
         arc = feGetUpstreamStreamArc(arc)) {
        if (arc == a_arc)
            return 1;
        if (!seen.insert(arc).second)
            return 0;
    }
    return 0;
}

void feReverseArc(farcrec *a_arc) {
    feUnlinkArcFromNodes(a_arc);
    std::swap(a_arc->node[0], a_arc->node[1]);
    feLinkArcToNodes(a_arc);
    for (farcsiderec &side : a_arc->sides)
        if (side.direction != kSideNotInLoop)
            side.direction = side.direction ? 0 : 1;
    fpointptrrec *entry = a_arc->points;
    fpointptrrec *last = nullptr;
    while (entry) {
        std::swap(entry->next, entry->prev);
        last = entry;
        entry = entry->prev;
    }
    a_arc->points = last;
}

int feSortFeatureArcs(farclisttype *a_list) {
    if (a_list->numfarcs == 0)
        return 1;
    std::vector<farcrec *> arcs;
    try {
        arcs.reserve(static_cast<size_t>(a_list->numfarcs));
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("feSortFeatureArcs 1");
        return 0;
    }
    try {
        for (farcrec *arc = a_list->list; arc; arc = arc->next)
            arcs.push_back(arc);
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("feSortFeatureArcs 2");
        return 0;
    }
    a_list->numfarcs = static_cast<std::int32_t>(arcs.size());
    if (arcs.empty())
        return 0;
    RelinkSortedById(*a_list, arcs, 1);
    return 1;
}

int feSortFeaturePolys(fpolylisttype *a_list) {
    if (a_list->numfpolys == 0)
        return 1;
    std::vector<fpolyrec *> polys;
    try {
        // Counted, not trusted: a wrong numfpolys must not overrun.
        for (fpolyrec *poly = a_list->list; poly; poly = poly->next)
            polys.push_back(poly);
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("feSortFeaturePolys 1");
        return 0;
    }
    a_list->numfpolys = static_cast<std::int32_t>(polys.size());
    if (polys.empty())
        return 0;
    RelinkSortedById(*a_list, polys, 0);
    return 1;
}

int feSortFeaturePoints(fpointlisttype *a_list) {
    std::vector<fpointrec *> nodes;
    std::vector<fpointrec *> vertices;
    for (fpointrec *point = a_list->list; point; point = point->next)
        (point->node ? nodes : vertices).push_back(point);
    std::sort(nodes.begin(), nodes.end(),
              [](const fpointrec *a, const fpointrec *b) { return a->node->id < b->node->id; });
    a_list->list = nullptr;
    a_list->tail = nullptr;
    for (fpointrec *point : nodes)
        a_list->Append(point);
    for (fpointrec *point : vertices)
        a_list->Append(point);
    return 1;
}

int feAddArcToGroup(farcrec *a_arc, farcrec *a_newArc, farcgrouprec *a_group) {
    if (!a_arc || !a_group->arcs)
        return 0;
    farcptrrec *before = nullptr;
    farcptrrec *entry = a_group->arcs;
    while (entry && entry->farc != a_arc) {
        before = entry;
        entry = entry->next;
    }
    if (!entry)
        return 0;
    farcptrrec *added = new (std::nothrow) farcptrrec{a_newArc, nullptr};
    if (!added) {
        gnReportOutOfMemory("feAddArcToGroup");
        return 0;
    }
    auto insertAfter = [](farcptrrec *a_at, farcptrrec *a_new) {
        a_new->next = a_at->next;
        a_at->next = a_new;
    };
    if (before && ArcsConnected(before->farc, a_arc)) {
        insertAfter(entry, added);
    } else if (!before && entry->next && ArcsConnected(entry->next->farc, a_arc)) {
        added->next = a_group->arcs;
        a_group->arcs = added;
    } else if (before) {
        insertAfter(before, added);
    } else {
        insertAfter(entry, added);
    }
    return 1;
}

int feGetArcGroupsWithArc(const farcrec *a_arc, std::vector<farcgrouprec *> &a_groups,
                          const zyl::coveragerec *a_coverage) {
    a_groups.clear();
    if (!a_arc || !a_coverage)
        return 0;
    for (farcgrouprec *group = a_coverage->arcgrouplist.list; group; group = group->next)
        for (const farcptrrec *entry = group->arcs; entry; entry = entry->next)
            if (entry->farc == a_arc)
                a_groups.push_back(group);
    return static_cast<int>(a_groups.size());
}

void feRemoveArcFromGroup(const farcrec *a_arc, farcgrouprec *&a_group) {
    farcptrrec **link = &a_group->arcs;
    while (*link && (*link)->farc != a_arc)
        link = &(*link)->next;
    if (!*link)
        return;
    const bool wasFirst = link == &a_group->arcs;
    farcptrrec *removed = *link;
    *link = removed->next;
    delete removed;
    if (wasFirst && !a_group->arcs && a_group->coverage)
        a_group->coverage->DeleteArcGroup(a_group);
}

namespace zyl {

void coveragerec::DeleteArcGroup(farcgrouprec *&a_group) {
    if (!a_group)
        return;
    farcgrouprec **link = &arcgrouplist.list;
    while (*link && *link != a_group)
        link = &(*link)->next;
    if (*link) {
        if (a_group->next)
            arcgrouplist.idgaps = 1;
        *link = a_group->next;
        --arcgrouplist.numfarcgroups;
    }
    for (farcptrrec *entry = a_group->arcs; entry; entry = entry->next)
        entry->farc->SetInGroup(0);
    feFreeArcPtrList(a_group->arcs);
    delete a_group;
    a_group = nullptr;
    for (farcgrouprec *group = arcgrouplist.list; group; group = group->next)
        for (farcptrrec *entry = group->arcs; entry; entry = entry->next)
            entry->farc->SetInGroup(1);
}

void coveragerec::FreeArcGroups() {
    while (arcgrouplist.list) {
        farcgrouprec *group = arcgrouplist.list;
        arcgrouplist.list = group->next;
        for (farcptrrec *entry = group->arcs; entry; entry = entry->next)
            entry->farc->SetInGroup(0);
        feFreeArcPtrList(group->arcs);
        delete group;
    }
    ResetArcGroupList();
}

} // namespace zyl

namespace {

// Takes the arc's sides out of one chain; true when any was removed.
bool RemoveArcSidesFromChain(farcsiderec *&a_chain, const farcrec *a_arc) {
    bool removed = false;
    farcsiderec **link = &a_chain;
    while (*link) {
        farcsiderec *side = *link;
        if (side == &a_arc->sides[0] || side == &a_arc->sides[1]) {
            *link = side->next;
            side->Clear();
            removed = true;
        } else {
            link = &side->next;
        }
    }
    return removed;
}

bool ChainHasArc(const farcsiderec *a_chain, const farcrec *a_arc) {
    for (; a_chain; a_chain = a_chain->next)
        if (a_chain == &a_arc->sides[0] || a_chain == &a_arc->sides[1])
            return true;
    return false;
}

} // namespace

void fpolyrec::RemoveArcSides(farcrec *a_arc) {
    RemoveArcSidesFromChain(outer, a_arc);
    fpolylooprec **link = &inner;
    while (*link) {
        fpolylooprec *hole = *link;
        RemoveArcSidesFromChain(hole->sides, a_arc);
        if (!hole->sides) {
            *link = hole->next;
            delete hole;
        } else {
            link = &hole->next;
        }
    }
}

bool fpolyrec::OuterHoldsArc(const farcrec *a_arc) const { return ChainHasArc(outer, a_arc); }

bool fpolyrec::InnerHoldsArc(const farcrec *a_arc) const {
    for (const fpolylooprec *hole = inner; hole; hole = hole->next)
        if (ChainHasArc(hole->sides, a_arc))
            return true;
    return false;
}
