#include "source/display/seStreamBranches.h"

#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seArcSelection.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"

#include <functional>
#include <set>

namespace {

// The arcs one branch flip, and one chain walk, have visited; they live
// until the next fresh call.
std::set<const farcrec *> &sbBranchVisited() {
    static std::set<const farcrec *> visited;
    return visited;
}

std::set<const farcrec *> &sbChainVisited() {
    static std::set<const farcrec *> visited;
    return visited;
}

int sbDownstreamStreamCount(const farcrec *arc) {
    std::vector<farcrec *> downstream;
    arc->GetDownstreamStreamArcs(downstream);
    return static_cast<int>(downstream.size());
}

// Flips the branch of every visible arc whose pixels all pass, or its chain.
void sbSelectBranchesWhere(const std::function<bool(const Pt2i &)> &passes) {
    std::vector<farcrec *> inside;
    if (zyl::coveragerec *coverage = feGetActiveCoverage())
        for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
            if (arc->visible && seArcPixelsPass(arc, passes))
                inside.push_back(arc);
    for (farcrec *arc : inside) {
        if (!feArcIsStream(arc)) {
            seSelectArcChain(arc);
            continue;
        }
        farcrec *top = seFindBranchTop(arc, true);
        if (!top->selected)
            seToggleStreamBranch(top, true);
    }
    dpSetRedrawNeeded();
}

} // namespace

farcrec *seFindBranchTop(farcrec *arc, bool stopAtConfluence) {
    // A ring of stream arcs would walk forever: each arc is passed once.
    std::set<const farcrec *> passed{arc};
    for (farcrec *above = feGetUpstreamStreamArc(arc); above && passed.insert(above).second;
         above = feGetUpstreamStreamArc(arc)) {
        if (stopAtConfluence && sbDownstreamStreamCount(above) >= 2)
            break;
        arc = above;
    }
    return arc;
}

void seToggleStreamBranch(farcrec *arc, bool fresh) {
    std::set<const farcrec *> &visited = sbBranchVisited();
    if (fresh)
        visited.clear();
    std::vector<farcrec *> pending{arc}, downstream;
    while (!pending.empty()) {
        farcrec *next = pending.back();
        pending.pop_back();
        if (!visited.insert(next).second)
            continue;
        next->SetSelected(next->selected ? 0 : 1);
        next->GetDownstreamStreamArcs(downstream);
        pending.insert(pending.end(), downstream.rbegin(), downstream.rend());
    }
}

void seSelectConnectedArcs(farcrec *arc, int end, bool fresh) {
    std::set<const farcrec *> &visited = sbChainVisited();
    if (fresh)
        visited.clear();
    if (!visited.insert(arc).second)
        return;
    const fpointrec *shared = arc->node[end];
    if (!shared || !shared->node)
        return;
    std::vector<farcrec *> attached;
    for (const farcptrrec *entry = shared->node->arclist; entry; entry = entry->next)
        attached.push_back(entry->farc);
    for (farcrec *other : attached) {
        if (other->selected || other->Type() != arc->Type())
            continue;
        other->SetSelected(1);
        seSelectConnectedArcs(other, other->node[0] == shared ? 1 : 0, false);
    }
}

void seSelectArcChain(farcrec *arc) {
    std::vector<farcrec *> wasSelected;
    seGetSelectedArcs(wasSelected);
    seUnselectArcs(nullptr);
    arc->SetSelected(1);
    seSelectConnectedArcs(arc, 0, true);
    seSelectConnectedArcs(arc, 1, true);
    for (farcrec *old : wasSelected)
        old->SetSelected(old->selected ? 0 : 1);
}

int sePickStreamBranch(const Pt2i &click) {
    farcrec *arc = nullptr;
    bool found = false;
    seFindClosestArc(click, arc, found);
    if (!found) {
        seBeepOnMiss();
        return 0;
    }
    if (feArcIsStream(arc))
        seToggleStreamBranch(seFindBranchTop(arc, true), true);
    else
        seSelectArcChain(arc);
    dpSetRedrawNeeded();
    return 1;
}

void seBoxSelectStreamBranches(const Pt2i &start) {
    Pt2i lower, upper;
    if (!seDragSelectionBoxOrMiss(start, lower, upper))
        return;
    sbSelectBranchesWhere([&](const Pt2i &pixel) { return sePixelInBox(pixel, lower, upper); });
}

void sePolygonSelectStreamBranches(const std::vector<Pt2i> &polygon) {
    if (polygon.empty())
        return;
    sbSelectBranchesWhere([&](const Pt2i &pixel) { return sePixelInPolygon(polygon, pixel) == 1; });
}
