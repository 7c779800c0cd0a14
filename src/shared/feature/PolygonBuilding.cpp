#include "shared/feature/PolygonBuilding.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/feedback/BusySignal.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonBuildState.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/PolygonLoopWalk.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/general/gnSetProgress.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace polygon_build {
namespace {

bool ProgressCancelRequested() {
    const auto &request = feBuildCancelRequest();
    return request && request();
}

std::vector<Pt3d> OuterLoopPoints(const fpolyrec *a_poly) {
    PolygonLoops loops;
    a_poly->GetLoopPoints(loops, true);
    return std::move(loops.outer.locations);
}

// The polygon whose outer loop holds the loop's points, smallest first;
// the universal polygon when none does.
fpolyrec *feiFindEnclosingPolygon(zyl::coveragerec *a_coverage, const std::vector<Pt3d> &a_points) {
    fpolyrec *universal = a_coverage->polylist.list;
    fpolyrec *best = nullptr;
    double bestArea = 0.0;
    for (fpolyrec *poly = universal ? universal->next : nullptr; poly; poly = poly->next) {
        if (!poly->outer)
            continue;
        const std::vector<Pt3d> outer = OuterLoopPoints(poly);
        int result = 0;
        for (const Pt3d &point : a_points)
            if ((result = gmPointInPolygon2D(outer, point)) != 0)
                break;
        if (result != 1)
            continue;
        const double area =
            std::fabs(gmPolygonArea(outer.data(), static_cast<long long>(outer.size())));
        if (!best || area < bestArea) {
            best = poly;
            bestArea = area;
        }
    }
    return best ? best : universal;
}

// Puts one side of each arc of the loop into the chain.
void AppendLoopSides(const WalkedLoop &a_loop, fpolyrec *a_poly, farcsiderec *&a_chain,
                     PolygonBuild &a_build) {
    farcsiderec **tail = &a_chain;
    while (*tail)
        tail = &(*tail)->next;
    for (size_t i = 0; i < a_loop.arcs.size(); ++i) {
        farcrec *arc = a_loop.arcs[i];
        int sideIndex = a_loop.reversed[i] ? 0 : 1;
        if (arc->sides[sideIndex].fpoly)
            sideIndex = 1 - sideIndex;
        farcsiderec &side = arc->sides[sideIndex];
        side.fpoly = a_poly;
        side.farc = arc;
        side.direction = a_loop.reversed[i] ? kReversed : 0;
        side.next = nullptr;
        *tail = &side;
        tail = &side.next;
        a_build.NoteArcChanged(arc);
    }
}

void feiAddInnerLoop(PolygonBuild &a_build, fpointrec *a_start) {
    const WalkedLoop loop = feiCollectLoopPoints(a_build, a_start);
    if (loop.arcs.empty())
        return;
    fpolyrec *poly = feiFindEnclosingPolygon(a_build.Coverage(), loop.points);
    fpolylooprec *hole = new fpolylooprec;
    hole->next = poly->inner;
    poly->inner = hole;
    AppendLoopSides(loop, poly, hole->sides, a_build);
    a_build.NoteHoleHolder(poly);
}

// The first point of the hole's arcs that is not on the loop decides
// whether the hole lies inside it.
bool HoleInsideLoop(const fpolylooprec *a_hole, const std::vector<Pt3d> &a_loop) {
    for (const farcsiderec *side = a_hole->sides; side; side = side->next) {
        if (!side->farc)
            continue;
        std::vector<fpointrec *> records;
        side->farc->GetFpoints(records, nullptr);
        for (const fpointrec *point : records) {
            const int result = gmPointInPolygon2D(a_loop, point->location);
            if (result != 0)
                return result == 1;
        }
    }
    return false;
}

bool feiCreatePolygonFromLoop(PolygonBuild &a_build, fpointrec *a_start) {
    zyl::coveragerec *coverage = a_build.Coverage();
    const WalkedLoop loop = feiCollectLoopPoints(a_build, a_start);
    if (loop.arcs.empty())
        return false;
    fpolyrec *created = nullptr;
    feNewFeaturePoly(coverage, created);
    if (!created)
        return false;
    created->buildstatus = 1;
    AppendLoopSides(loop, created, created->outer, a_build);
    const double area =
        std::fabs(gmPolygonArea(loop.points.data(), static_cast<long long>(loop.points.size())));
    for (fpolyrec *other : a_build.HoleHolders(created)) {
        if (other != coverage->polylist.list && other->outer) {
            const std::vector<Pt3d> outer = OuterLoopPoints(other);
            if (std::fabs(gmPolygonArea(outer.data(), static_cast<long long>(outer.size()))) <=
                area)
                continue;
        }
        fpolylooprec **link = &other->inner;
        while (fpolylooprec *hole = *link) {
            if (!HoleInsideLoop(hole, loop.points)) {
                link = &hole->next;
                continue;
            }
            *link = hole->next;
            hole->next = created->inner;
            created->inner = hole;
            for (farcsiderec *side = hole->sides; side; side = side->next)
                side->fpoly = created;
        }
    }
    if (created->inner)
        a_build.NoteHoleHolder(created);
    return true;
}

void feiFinishBuiltPolygons(zyl::coveragerec *a_coverage) {
    fpolyrec *universal = a_coverage->polylist.list;
    if (!universal)
        return;
    for (fpolyrec *poly = universal->next; poly; poly = poly->next)
        if (poly->buildstatus == 1)
            poly->ComputeLabelLocation();
    for (fpolyrec *old = universal->next; old; old = old->next) {
        if (old->outer || old->buildstatus == 1)
            continue;
        for (fpolyrec *poly = universal->next; poly; poly = poly->next) {
            if (poly->buildstatus != 1 || !poly->outer)
                continue;
            PolygonLoops loops;
            poly->GetLoopPoints(loops, false);
            bool inside = gmPointInPolygon2D(loops.outer.locations, old->labelloc) == 1;
            for (const LoopPoints &hole : loops.inner)
                inside = inside && gmPointInPolygon2D(hole.locations, old->labelloc) == -1;
            if (inside)
                feTakePolyAtts(poly, old);
        }
    }
    for (fpolyrec *poly = universal->next; poly;) {
        fpolyrec *next = poly->next;
        if (!poly->outer)
            feUnlinkPoly(a_coverage, poly);
        poly = next;
    }
}

int CountSelectedArcs(const zyl::coveragerec *a_coverage) {
    int count = 0;
    for (const farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        count += arc->selected ? 1 : 0;
    return count;
}

// Splits every selected arc at its vertices so that the walks see straight
// segments; the new nodes carry kNodeFromVertex.
void feiVerticesToNodes(zyl::coveragerec *a_coverage) {
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    const char *message = "Converting vertices on selected arcs to nodes...";
    gnSetProgress(0.0, message, GN_PROGRESS_BEGIN, false);
    for (fpointrec *point = a_coverage->nodelist.list; point; point = point->next)
        point->flags = 0;
    const int total = a_coverage->arclist.numfarcs;
    int done = 0;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next) {
        if (arc->selected) {
            while (arc->points) {
                fpointptrrec *last = arc->points;
                while (last->next)
                    last = last->next;
                fpointrec *vertex = last->fpoint;
                feSplitArcAtVertex(vertex, arc, nullptr);
                vertex->flags |= kNodeFromVertex;
            }
        }
        if (++done % 200 == 0 && total > 0)
            gnSetProgress(static_cast<double>(done) / total, message, GN_PROGRESS_UPDATE, false);
    }
    gnSetProgress(1.0, message, GN_PROGRESS_END, false);
}

// Joins the arcs at the nodes made from vertices again.
void MergeTemporaryNodes(zyl::coveragerec *a_coverage) {
    std::vector<fpointrec *> temporary;
    for (fpointrec *point = a_coverage->nodelist.list; point; point = point->next)
        if (point->flags & kNodeFromVertex)
            temporary.push_back(point);
    for (fpointrec *point : temporary) {
        feSwitchNodeVertex(point, nullptr);
        point->flags &= ~kNodeFromVertex;
    }
}

// Frees the loop's sides and selects (with the visit mark) the arcs among
// them that were not selected.
void DissolveChain(farcsiderec *&a_chain) {
    while (farcsiderec *side = a_chain) {
        a_chain = side->next;
        farcrec *arc = side->farc;
        side->Clear();
        side->farc = arc;
        if (arc && !arc->selected) {
            arc->SetSelected(1);
            arc->buildflags |= kDissolveVisit;
        }
    }
}

bool ChainHasSelectedArc(const farcsiderec *a_chain) {
    for (; a_chain; a_chain = a_chain->next)
        if (a_chain->farc && a_chain->farc->selected)
            return true;
    return false;
}

bool ChainAllSelected(const farcsiderec *a_chain) {
    for (; a_chain; a_chain = a_chain->next)
        if (a_chain->farc && !a_chain->farc->selected)
            return false;
    return true;
}

void DissolveLoopsOfPoly(fpolyrec *a_poly, bool (*a_dissolves)(const farcsiderec *)) {
    if (a_poly->outer && a_dissolves(a_poly->outer))
        DissolveChain(a_poly->outer);
    fpolylooprec **link = &a_poly->inner;
    while (fpolylooprec *hole = *link) {
        if (hole->sides && a_dissolves(hole->sides)) {
            DissolveChain(hole->sides);
            *link = hole->next;
            delete hole;
        } else {
            link = &hole->next;
        }
    }
}

// Marks the unselected arcs of a chain that starts at the node, selecting
// those that border a polygon, while each far node has exactly one further
// arc.
void FollowUnselectedChain(farcrec *a_first, fpointrec *a_node) {
    fpointrec *node = a_node;
    for (farcrec *link = a_first; link;) {
        link->buildflags |= kDissolveVisit;
        if (link->sides[0].fpoly || link->sides[1].fpoly)
            link->SetSelected(1);
        fpointrec *far = FarEnd(link, node);
        std::vector<farcrec *> further;
        if (far && far->node)
            feGetOtherArcsAtNode(link, further, far);
        link = further.size() == 1 && !further.front()->selected &&
                       !(further.front()->buildflags & kDissolveVisit)
                   ? further.front()
                   : nullptr;
        node = far;
    }
}

void ClearDissolveMarks(zyl::coveragerec *a_coverage) {
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        arc->buildflags &= ~kDissolveVisit;
}

// Dissolves the loops of existing polygons that the selected arcs touch, so
// that the build makes them again.
void DissolveTouchedLoops(zyl::coveragerec *a_coverage) {
    ClearDissolveMarks(a_coverage);
    std::vector<farcrec *> selected;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        if (arc->selected)
            selected.push_back(arc);
    for (farcrec *arc : selected)
        for (farcsiderec &side : arc->sides)
            if (side.fpoly)
                DissolveLoopsOfPoly(side.fpoly, ChainHasSelectedArc);
    ClearDissolveMarks(a_coverage);
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next) {
        if (!arc->selected || (arc->buildflags & kDissolveVisit))
            continue;
        for (fpointrec *end : arc->node) {
            if (!end || !end->node)
                continue;
            for (const farcptrrec *e = end->node->arclist; e; e = e->next)
                if (!e->farc->selected && !(e->farc->buildflags & kDissolveVisit))
                    FollowUnselectedChain(e->farc, end);
        }
    }
    for (fpolyrec *poly = a_coverage->polylist.list; poly; poly = poly->next)
        DissolveLoopsOfPoly(poly, ChainAllSelected);
    ClearDissolveMarks(a_coverage);
}

} // namespace
} // namespace polygon_build

std::function<void(bool)> &feUniversalPolygonChangeHook() {
    static std::function<void(bool)> hook;
    return hook;
}

void feCallChangeHook(bool a_before) {
    if (const auto &hook = feUniversalPolygonChangeHook())
        hook(a_before);
}

std::function<bool()> &feBuildCancelRequest() {
    static std::function<bool()> request = [] { return gnEscapePressed() != 0; };
    return request;
}

int feBuildPolygons(zyl::coveragerec *a_coverage) {
    using namespace polygon_build;
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return 0;
    feSnapshotArcList(&coverage->arclist);
    feiVerticesToNodes(coverage);
    PolygonBuild build(coverage);
    build.ResetAllMarks();
    const int total = CountSelectedArcs(coverage);
    const char *message = "Building feature polygons....  Hit [ESC] to abort.";
    gnSetProgress(0.0, message, GN_PROGRESS_BEGIN, false);
    bool cancelled = ProgressCancelRequested();
    build.IndexNodes();
    bool fresh = false;
    fpointrec *start = build.ChooseStartNode(fresh);
    const bool anyStart = start != nullptr;
    while (start && !cancelled) {
        bool made = false;
        if (fresh) {
            build.ResetTouchedMarks();
            if (feiTraceLoop(build, start, 'i') == 0) {
                feiAddInnerLoop(build, start);
                made = true;
            }
        }
        if (!(start->flags & kNoArcAtStart)) {
            build.ResetTouchedMarks();
            if (feiTraceLoop(build, start, 'o') == 0)
                made = feiCreatePolygonFromLoop(build, start) || made;
        }
        // A start node that gave nothing is not offered again, so the build
        // always ends.
        if (!made)
            start->flags |= kNoArcAtStart;
        build.NoteNodeChanged(start);
        build.DeselectFullyBordered();
        // A display that is not there answers false; that does not stop
        // the build, only a cancel request does.
        gnSetProgress(build.DoneFraction(total), message, GN_PROGRESS_UPDATE, false);
        cancelled = ProgressCancelRequested();
        start = build.ChooseStartNode(fresh);
    }
    feiFinishBuiltPolygons(coverage);
    gnSetProgress(1.0, message, GN_PROGRESS_END, false);
    MergeTemporaryNodes(coverage);
    feFreeArcSnapshot();
    return anyStart && !cancelled ? 1 : 0;
}

bool feBuildPolysFromSelectedArcs(bool a_quiet, zyl::coveragerec *a_coverage) {
    using namespace polygon_build;
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return false;
    bool anySelected = false;
    for (const farcrec *arc = coverage->arclist.list; arc && !anySelected; arc = arc->next)
        anySelected = arc->selected != 0;
    if (!anySelected) {
        if (!a_quiet) {
            const auto &ask = gnGetMessageHooks().askOkCancel;
            if (ask && !ask("There are no arcs selected, use all arcs?", true))
                return false;
        }
        for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
            arc->SetSelected(feIsStreamArcType(arc->Type()) ? 0 : 1);
    }
    for (fpolyrec *poly = coverage->polylist.list; poly; poly = poly->next)
        poly->buildstatus = -1;
    DissolveTouchedLoops(coverage);
    const bool built = feBuildPolygons(coverage) != 0;
    if (!built && !a_quiet && anySelected) {
        if (const auto &show = gnGetMessageHooks().showMessage)
            show(gnMessageWarning,
                 "Could not build polygons from selected arcs.\nCheck that arcs are connected.");
    }
    for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        arc->SetSelected(0);
    return built;
}

void feUpdateUniversalPolygon(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    feUniversalPolygonSwitches().suppress = false;
    if (!coverage)
        return;
    feCallChangeHook(true);
    feiUpdateUniversalPolygon(coverage);
    feCallChangeHook(false);
}

void feiUpdateUniversalPolygon(zyl::coveragerec *a_coverage) {
    using namespace polygon_build;
    fpolyrec *universal = a_coverage->polylist.list;
    if (!universal)
        return;
    std::vector<farcrec *> saved;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next) {
        if (arc->selected)
            saved.push_back(arc);
        arc->SetSelected(arc->sides[0].fpoly || arc->sides[1].fpoly ? 1 : 0);
    }
    for (fpolyrec *poly = universal; poly; poly = poly->next)
        poly->buildstatus = -1;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        if (arc->sides[0].fpoly == universal || arc->sides[1].fpoly == universal)
            universal->RemoveArcSides(arc);
    // The loops of the universal polygon.
    feSnapshotArcList(&a_coverage->arclist);
    feiVerticesToNodes(a_coverage);
    PolygonBuild build(a_coverage);
    build.ResetAllMarks();
    const int total = CountSelectedArcs(a_coverage);
    const char *message = "Updating the universal polygon....  Hit [ESC] to abort.";
    gnSetProgress(0.0, message, GN_PROGRESS_BEGIN, false);
    build.IndexNodes();
    bool fresh = false;
    fpointrec *start = build.ChooseStartNode(fresh);
    while (start && !ProgressCancelRequested()) {
        build.ResetTouchedMarks();
        if (feiTraceLoop(build, start, 'i') != 0)
            break;
        feiAddInnerLoop(build, start);
        build.NoteNodeChanged(start);
        build.DeselectFullyBordered();
        gnSetProgress(build.DoneFraction(total), message, GN_PROGRESS_UPDATE, false);
        start = build.ChooseStartNode(fresh);
    }
    gnSetProgress(1.0, message, GN_PROGRESS_END, false);
    MergeTemporaryNodes(a_coverage);
    feFreeArcSnapshot();
    std::set<farcrec *> wasSelected(saved.begin(), saved.end());
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        arc->SetSelected(wasSelected.count(arc) ? 1 : 0);
}
