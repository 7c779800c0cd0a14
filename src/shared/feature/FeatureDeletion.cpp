#include "shared/feature/FeatureDeletion.h"

#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"

#include <vector>

namespace {

bool ChainHoldsSide(const farcsiderec *a_chain, const farcrec *a_arc) {
    for (; a_chain; a_chain = a_chain->next)
        if (a_chain == &a_arc->sides[0] || a_chain == &a_arc->sides[1])
            return true;
    return false;
}

bool PolyHoldsArcSide(const fpolyrec *a_poly, const farcrec *a_arc) {
    if (ChainHoldsSide(a_poly->outer, a_arc))
        return true;
    for (const fpolylooprec *hole = a_poly->inner; hole; hole = hole->next)
        if (ChainHoldsSide(hole->sides, a_arc))
            return true;
    return false;
}

bool InPolyList(const zyl::coveragerec *a_coverage, const fpolyrec *a_poly) {
    for (const fpolyrec *poly = a_coverage->polylist.list; poly; poly = poly->next)
        if (poly == a_poly)
            return true;
    return false;
}

// Removes a polygon the arc bounds; true when the universal polygon needs
// rebuilding afterwards.
bool RemovePolyOfDeletedArc(zyl::coveragerec *a_coverage, fpolyrec *a_poly, farcrec *a_arc) {
    if (a_poly == a_coverage->polylist.list) {
        a_poly->RemoveArcSides(a_arc);
        return true;
    }
    if (!InPolyList(a_coverage, a_poly))
        return false;
    UniversalPolygonSwitches &switches = feUniversalPolygonSwitches();
    switches.allow = false;
    feUnlinkPoly(a_coverage, a_poly);
    const bool noted = switches.allow;
    switches.allow = true;
    return noted;
}

void DeleteOrphanNode(zyl::coveragerec *a_coverage, fpointrec *&a_node) {
    if (!a_node || !a_node->node || a_node->node->arclist)
        return;
    fpointlisttype *list = a_coverage ? &a_coverage->nodelist : nullptr;
    if (list)
        feDeleteFeaturePoint(list, a_node, a_node->kind, nullptr);
}

void ReleaseNodeRecord(fpointrec *a_point) {
    feRemoveNodeAtts(a_point, a_point->coverage);
    if (a_point->node->atts)
        a_point->node->atts->ClearModelAtts(127);
    delete a_point->node;
    a_point->node = nullptr;
}

} // namespace

void feDeleteArc(zyl::coveragerec *a_coverage, farcrec *&a_arc, bool a_deleteOrphanNodes) {
    if (!a_arc)
        return;
    farcrec *arc = a_arc;
    // An arc of a coverage is always taken out of its own lists, also when
    // the caller gives none.
    zyl::coveragerec *coverage = a_coverage ? a_coverage : arc->coverage;
    if (arc->selected)
        arc->SetSelected(0);
    bool updateUniversal = false;
    if (coverage) {
        for (farcsiderec &side : arc->sides)
            if (side.fpoly)
                updateUniversal |= RemovePolyOfDeletedArc(coverage, side.fpoly, arc);
        // A side still in a loop after that lies in a chain its polygon field
        // does not name: only then are all polygons searched.
        const bool strayLoopSide =
            arc->sides[0].direction != kSideNotInLoop || arc->sides[1].direction != kSideNotInLoop;
        for (fpolyrec *poly = strayLoopSide ? coverage->polylist.list : nullptr; poly;) {
            fpolyrec *next = poly->next;
            if (PolyHoldsArcSide(poly, arc))
                updateUniversal |= RemovePolyOfDeletedArc(coverage, poly, arc);
            poly = next;
        }
        std::vector<farcgrouprec *> groups;
        feGetArcGroupsWithArc(arc, groups, coverage);
        for (farcgrouprec *group : groups) {
            // A group that held the arc twice is listed twice.
            bool present = false;
            for (farcgrouprec *g = coverage->arcgrouplist.list; g; g = g->next)
                present = present || g == group;
            if (present)
                coverage->DeleteArcGroup(group);
        }
        farclisttype &arcs = coverage->arclist;
        if (arcs.tail == arc)
            arcs.tail = arc->prev;
        if (arc->next)
            arcs.idgaps = 1;
        if (arc->prev)
            arc->prev->next = arc->next;
        else if (arcs.list == arc)
            arcs.list = arc->next;
        if (arc->next)
            arc->next->prev = arc->prev;
    }
    while (fpointptrrec *entry = arc->points) {
        arc->points = entry->next;
        fpointrec *vertex = entry->fpoint;
        if (vertex && !vertex->node) {
            if (coverage)
                feDeleteVertex(&coverage->nodelist, vertex, nullptr, nullptr);
            else
                delete vertex;
        }
        delete entry;
    }
    feRemoveArcAtts(arc);
    feRemoveArcLinks(arc, coverage);
    if (a_deleteOrphanNodes) {
        if (arc->node[0] == arc->node[1]) {
            feUnlinkArcFromNode(arc->node[0], arc);
            DeleteOrphanNode(coverage, arc->node[0]);
            arc->node[1] = arc->node[0];
        } else {
            for (fpointrec *&end : arc->node) {
                feUnlinkArcFromNode(end, arc);
                DeleteOrphanNode(coverage, end);
            }
        }
    }
    delete arc;
    a_arc = nullptr;
    if (coverage)
        --coverage->arclist.numfarcs;
    if (updateUniversal && coverage && !feUniversalPolygonSwitches().suppress) {
        feCallChangeHook(true);
        feiUpdateUniversalPolygon(coverage);
        feCallChangeHook(false);
    }
}

void feRemoveArc(zyl::coveragerec *a_coverage, farcrec *&a_arc, bool a_deleteOrphanNodes) {
    if (!a_arc)
        return;
    feUnlinkArcFromNodes(a_arc);
    feDeleteArc(a_coverage, a_arc, a_deleteOrphanNodes);
}

void feDeleteFeaturePoint(fpointlisttype *a_list, fpointrec *&a_point, char, farcrec *a_arc) {
    if (!a_point)
        return;
    fpointrec *point = a_point;
    if (point->node && point->next && point->next->node)
        a_list->idgaps = 1;
    a_list->Unlink(point);
    if (point->node) {
        ReleaseNodeRecord(point);
    } else {
        farcrec *arc = a_arc;
        if (!arc && point->coverage)
            arc = point->coverage->arclist.FindArcWithPoint(point, false);
        if (arc) {
            for (fpointptrrec *entry = arc->points; entry; entry = entry->next) {
                if (entry->fpoint != point)
                    continue;
                if (entry->prev)
                    entry->prev->next = entry->next;
                else
                    arc->points = entry->next;
                if (entry->next)
                    entry->next->prev = entry->prev;
                delete entry;
                break;
            }
        }
        if (point->coverage)
            point->coverage->EraseVertex(point);
    }
    delete point;
    a_point = nullptr;
    --a_list->numfpoints;
}

void feDeleteVertex(fpointlisttype *a_list, fpointrec *&a_vertex, farcrec *a_arc,
                    fpointptrrec *a_entry) {
    a_list->Unlink(a_vertex);
    if (a_arc && a_entry) {
        if (a_entry->prev)
            a_entry->prev->next = a_entry->next;
        else
            a_arc->points = a_entry->next;
        if (a_entry->next)
            a_entry->next->prev = a_entry->prev;
    }
    if (a_vertex->coverage)
        a_vertex->coverage->EraseVertex(a_vertex);
    delete a_vertex;
    a_vertex = nullptr;
    --a_list->numfpoints;
}

void feFreePointList(fpointlisttype *a_list) {
    while (fpointrec *point = a_list->list) {
        a_list->list = point->next;
        if (point->node)
            ReleaseNodeRecord(point);
        delete point;
    }
    feResetPointList(a_list);
}

namespace zyl {

void coveragerec::FreeArcs() {
    while (farcrec *arc = arclist.list) {
        arclist.list = arc->next;
        feRemoveArcAtts(arc);
        while (fpointptrrec *entry = arc->points) {
            arc->points = entry->next;
            delete entry;
        }
        delete arc;
    }
    ResetArcList();
}

} // namespace zyl
