#include "shared/feature/CoverageArcOps.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/feature/CoverageTreeHooks.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"

#include <algorithm>

namespace {

// Two arcs join the same nodes through the very same vertex records, in the
// same or in reverse order.
bool ArcsDuplicate(const farcrec *a_one, const farcrec *a_two) {
    const bool same = a_one->node[0] == a_two->node[0] && a_one->node[1] == a_two->node[1];
    const bool reversed = a_one->node[0] == a_two->node[1] && a_one->node[1] == a_two->node[0];
    if (!same && !reversed)
        return false;
    std::vector<const fpointrec *> one, two;
    for (const fpointptrrec *e = a_one->points; e; e = e->next)
        one.push_back(e->fpoint);
    for (const fpointptrrec *e = a_two->points; e; e = e->next)
        two.push_back(e->fpoint);
    if (same && one == two)
        return true;
    std::reverse(two.begin(), two.end());
    return reversed && one == two;
}

// Clears the sides of one chain of a removed polygon; arcs that also border
// the universal polygon (null when the removed one is it) leave it. True
// when the universal polygon needs rebuilding.
bool ReleaseChain(fpolyrec *a_universal, farcsiderec *a_chain) {
    bool noted = false;
    while (farcsiderec *side = a_chain) {
        a_chain = side->next;
        farcrec *arc = side->farc;
        if (a_universal && arc &&
            (arc->sides[0].fpoly == a_universal || arc->sides[1].fpoly == a_universal)) {
            a_universal->RemoveArcSides(arc);
            noted = true;
        }
        side->Clear();
    }
    return noted;
}

} // namespace

UniversalPolygonSwitches &feUniversalPolygonSwitches() {
    static UniversalPolygonSwitches switches;
    return switches;
}

void feSuppressUniversalPolygonUpdate() { feUniversalPolygonSwitches().suppress = true; }

void feSwitchPointNode(zyl::coveragerec *a_coverage, fpointrec *&a_point, bool a_toNode) {
    fpointrec *old = a_point;
    fpointrec *created = nullptr;
    feNewFeaturePoint(a_coverage, created, a_toNode ? 'n' : 'p', &old->location);
    if (!created)
        return;
    created->visible = old->visible;
    created->selected = old->selected;
    feCopyPointAtts(created, old);
    if (a_toNode) {
        a_coverage->EraseVertex(created);
        feDeleteFeaturePoint(&a_coverage->pointlist, old, old->kind, nullptr);
    } else {
        while (old->node && old->node->arclist) {
            farcrec *arc = old->node->arclist->farc;
            fpointrec *ends[2] = {arc->node[0], arc->node[1]};
            feUnlinkArcFromNodes(arc);
            // The old node is freed below, once, whatever the arc deletion does.
            if (ends[0] == old)
                arc->node[0] = nullptr;
            if (ends[1] == old)
                arc->node[1] = nullptr;
            feDeleteArc(a_coverage, arc, true);
        }
        feDeleteFeaturePoint(&a_coverage->nodelist, old, old->kind, nullptr);
    }
    a_point = created;
}

void feGetOtherArcsAtNode(const farcrec *a_exclude, std::vector<farcrec *> &a_arcs,
                          const fpointrec *a_node) {
    for (const farcptrrec *entry = a_node->node->arclist; entry; entry = entry->next)
        if (entry->farc != a_exclude)
            a_arcs.push_back(entry->farc);
    std::sort(a_arcs.begin(), a_arcs.end());
    a_arcs.erase(std::unique(a_arcs.begin(), a_arcs.end()), a_arcs.end());
}

void feGetArcPoints(const farcrec *a_arc, std::vector<Pt3d> &a_points, int *a_count) {
    if (!a_arc)
        return;
    a_points.clear();
    a_points.reserve(static_cast<size_t>(a_arc->GetNumPoints()));
    a_points.push_back(a_arc->node[0]->location);
    for (const fpointptrrec *entry = a_arc->points; entry; entry = entry->next)
        a_points.push_back(entry->fpoint->location);
    a_points.push_back(a_arc->node[1]->location);
    if (a_count)
        *a_count = static_cast<int>(a_points.size());
}

void feRemoveDuplicateArcs(zyl::coveragerec *a_coverage, bool a_showProgress) {
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    const double total = a_coverage->nodelist.numfpoints;
    if (a_showProgress)
        gnSetProgress(0.0, "Removing duplicate arcs...", GN_PROGRESS_BEGIN, false);
    int done = 0;
    for (fpointrec *point = a_coverage->nodelist.list; point; point = point->next, ++done) {
        if (point->node && point->node->arclist && point->node->arclist->next) {
            for (farcptrrec *a = point->node->arclist; a; a = a->next) {
                farcptrrec *b = a->next;
                while (b) {
                    if (b->farc == a->farc || !ArcsDuplicate(a->farc, b->farc)) {
                        b = b->next;
                        continue;
                    }
                    farcrec *duplicate = b->farc;
                    farcptrrec *after = b->next;
                    while (after && after->farc == duplicate)
                        after = after->next;
                    while (fpointptrrec *entry = duplicate->points) {
                        duplicate->points = entry->next;
                        delete entry;
                    }
                    feUnlinkArcFromNodes(duplicate);
                    feDeleteArc(a_coverage, duplicate, false);
                    b = after;
                }
            }
        }
        if (a_showProgress && total > 0)
            gnSetProgress((done + 1) / total, "Removing duplicate arcs...", GN_PROGRESS_UPDATE,
                          false);
    }
    if (a_showProgress)
        gnSetProgress(1.0, "Removing duplicate arcs...", GN_PROGRESS_END, false);
}

namespace {

// Removes the polygon; with a_recountGaps the list's idgaps is worked out
// anew from the remaining ids.
void UnlinkPoly(zyl::coveragerec *a_coverage, fpolyrec *&a_poly, bool a_recountGaps) {
    if (!a_poly)
        return;
    fpolyrec *poly = a_poly;
    fpolylisttype &polys = a_coverage->polylist;
    const bool isUniversal = polys.list == poly;
    if (polys.tail == poly)
        polys.tail = poly->prev;
    if (poly->next)
        polys.idgaps = 1;
    if (poly->prev)
        poly->prev->next = poly->next;
    else if (polys.list == poly)
        polys.list = poly->next;
    if (poly->next)
        poly->next->prev = poly->prev;
    fpolyrec *universal = isUniversal ? nullptr : polys.list;
    bool noted = false;
    while (fpolylooprec *hole = poly->inner) {
        poly->inner = hole->next;
        noted |= ReleaseChain(universal, hole->sides);
        delete hole;
    }
    noted |= ReleaseChain(universal, poly->outer);
    poly->outer = nullptr;
    feReleasePolyAtts(poly, a_coverage);
    delete poly;
    a_poly = nullptr;
    --polys.numfpolys;
    if (a_recountGaps) {
        bool gaps = false;
        for (const fpolyrec *p = polys.list; p && p->next; p = p->next)
            gaps = gaps || p->next->id - p->id > 1;
        polys.idgaps = gaps ? 1 : 0;
    }
    if (!noted)
        return;
    UniversalPolygonSwitches &switches = feUniversalPolygonSwitches();
    if (switches.allow && !switches.suppress)
        feiUpdateUniversalPolygon(a_coverage);
    else
        switches.allow = true;
}

} // namespace

void feUnlinkPoly(zyl::coveragerec *a_coverage, fpolyrec *&a_poly) {
    UnlinkPoly(a_coverage, a_poly, true);
}

void feDeleteAllPolygons(zyl::coveragerec *a_coverage) {
    // The universal polygon goes first, so no rebuild happens on the way,
    // and the emptied list has no gaps: the ids need no recount each time.
    while (fpolyrec *poly = a_coverage->polylist.list)
        UnlinkPoly(a_coverage, poly, false);
    a_coverage->polylist.idgaps = 0;
}

void feResetPolygons(zyl::coveragerec *a_coverage) {
    feDeleteAllPolygons(a_coverage);
    feResetPolyList(a_coverage);
}

void feClearCoverage(zyl::coveragerec *a_coverage, int, bool a_noDefaultPolygon) {
    feDeleteAllPolygons(a_coverage);
    if (!a_noDefaultPolygon)
        feResetPolyList(a_coverage);
    a_coverage->FreeArcGroups();
    a_coverage->FreeArcs();
    feFreePointList(&a_coverage->nodelist);
    feFreePointList(&a_coverage->pointlist);
    a_coverage->FreeVertexArcIndex();
}

void feDeleteCoverage(zyl::coveragerec *a_coverage, zyl::coveragelisttype *a_list) {
    if (!a_coverage)
        return;
    feClearCoverage(a_coverage, 0, true);
    const CoverageTreeHooks &tree = feCoverageTreeHooks();
    if (a_list) {
        zyl::coveragerec **link = &a_list->list;
        while (*link && *link != a_coverage)
            link = &(*link)->next;
        if (*link) {
            *link = a_coverage->next;
            if (feGetActiveCoverage() == a_coverage)
                feSetActiveCoverage(a_list->list, true);
            --a_list->count;
        }
    }
    if (a_coverage->treeitem && tree.deleteItem)
        tree.deleteItem(a_coverage->treeitem);
    a_coverage->atts.reset();
    delete a_coverage;
}

void feFreeCoverage(zyl::coveragerec *&a_coverage, zyl::coveragelisttype *a_list) {
    feDeleteCoverage(a_coverage, a_list);
    a_coverage = nullptr;
}

int feComputeMaxPointOrNodeId(const zyl::coveragerec *a_coverage, bool a_nodes) {
    const fpointlisttype &list = a_nodes ? a_coverage->nodelist : a_coverage->pointlist;
    int largest = -1;
    for (const fpointrec *point = list.list; point; point = point->next)
        if (point->node)
            largest = std::max(largest, point->node->id);
    return largest;
}
