#include "source/display/seArcSelection.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/geometry/gmPointLinePlane.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"

#include <algorithm>

namespace {

constexpr double kArcPickPixels = 5;

template <typename Visit> void arcForEach(zyl::coveragerec *coverage, Visit visit) {
    if (coverage)
        for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
            visit(arc);
}

// Selects the visible arcs whose pixels all pass; true when any passed.
bool arcSelectWhere(const std::function<bool(const Pt2i &)> &passes) {
    bool any = false;
    arcForEach(feGetActiveCoverage(), [&](farcrec *arc) {
        if (!arc->visible || !seArcPixelsPass(arc, passes))
            return;
        any = true;
        if (!arc->selected)
            arc->SetSelected(1);
    });
    return any;
}

} // namespace

bool seArcPixelsPass(const farcrec *arc, const std::function<bool(const Pt2i &)> &passes) {
    if (!passes(seScreenPixel(arc->node[0]->location)))
        return false;
    for (const fpointptrrec *entry = arc->points; entry; entry = entry->next)
        if (!passes(seScreenPixel(entry->fpoint->location)))
            return false;
    return passes(seScreenPixel(arc->node[1]->location));
}

int seCountSelectedArcs() {
    int count = 0;
    seGetLastSelectedCovItem(count);
    return count;
}

farcrec *seGetLastSelectedCovItem(int &count) {
    std::vector<farcrec *> arcs;
    count = seGetSelectedArcs(arcs);
    return arcs.empty() ? nullptr : arcs.back();
}

int seGetSelectedArcs(std::vector<farcrec *> &arcs) {
    arcs.clear();
    arcForEach(feGetActiveCoverage(), [&arcs](farcrec *arc) {
        if (arc->selected)
            arcs.push_back(arc);
    });
    return static_cast<int>(arcs.size());
}

void seToggleArc(farcrec *arc, bool remove) {
    if (!arc->selected)
        arc->SetSelected(1);
    else if (remove)
        arc->SetSelected(0);
}

void seUnselectArcs(zyl::coveragerec *coverage) {
    bool changed = false;
    arcForEach(feCoverageOrActive(coverage), [&changed](farcrec *arc) {
        if (arc->selected) {
            arc->SetSelected(0);
            changed = true;
        }
    });
    if (changed)
        dpSetRedrawNeeded();
}

void seSelectAllArcs(bool streamOnly) {
    arcForEach(feGetActiveCoverage(), [streamOnly](farcrec *arc) {
        if (!arc->selected && arc->visible && (!streamOnly || feArcIsStream(arc)))
            arc->SetSelected(1);
    });
    dpSetRedrawNeeded();
}

void seSelectAllVisibleArcs() { seSelectAllArcs(false); }

int seFindClosestArc(const Pt2i &click, farcrec *&arc, bool &found) {
    found = false;
    arc = nullptr;
    int index = 0;
    double best = kArcPickPixels;
    std::vector<fpointrec *> points;
    arcForEach(feGetActiveCoverage(), [&](farcrec *candidate) {
        candidate->GetFpoints(points, nullptr);
        Pt3d previous;
        for (std::size_t i = 0; i < points.size(); ++i) {
            Pt3d pixel;
            vwWorldToScreen(points[i]->location, pixel.x, pixel.y);
            if (i > 0) {
                const double distance = gmDistanceToSegment2D(previous, pixel, click.x, click.y);
                if (distance < best) {
                    best = distance;
                    arc = candidate;
                    index = static_cast<int>(i) - 1;
                    found = true;
                }
            }
            previous = pixel;
        }
    });
    return index;
}

bool sePickArc(const Pt2i &click) {
    farcrec *arc = nullptr;
    bool found = false;
    seFindClosestArc(click, arc, found);
    if (!found) {
        seBeepOnMiss();
        return false;
    }
    arc->SetSelected(arc->selected ? 0 : 1);
    dpSetRedrawNeeded();
    return true;
}

void seBoxSelectArcs(const Pt2i &click) {
    Pt2i lower, upper;
    if (!seDragSelectionBoxOrMiss(click, lower, upper))
        return;
    arcSelectWhere([&](const Pt2i &pixel) { return sePixelInBox(pixel, lower, upper); });
    dpSetRedrawNeeded();
}

bool seBoxSelectArcsBetween(const Pt2i &corner1, const Pt2i &corner2) {
    if (!feGetActiveCoverage())
        return false;
    Pt2i lower, upper;
    seNormalizedBox(corner1, corner2, lower, upper);
    return arcSelectWhere([&](const Pt2i &pixel) { return sePixelInBox(pixel, lower, upper); });
}

void sePolygonSelectArcs(const std::vector<Pt2i> &polygon) {
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    if (arcSelectWhere([&](const Pt2i &pixel) { return sePixelInPolygon(polygon, pixel) == 1; }))
        dpSetRedrawNeeded();
}
