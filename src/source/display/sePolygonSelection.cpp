#include "source/display/sePolygonSelection.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seArcSelection.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"

#include <algorithm>
#include <functional>

namespace {

bool plSidesPass(const farcsiderec *side, const std::function<bool(const Pt2i &)> &passes) {
    for (; side; side = side->next)
        if (side->farc && !seArcPixelsPass(side->farc, passes))
            return false;
    return true;
}

// Every arc point of the polygon's loops passes; stops at the first that
// fails.
bool plArcPixelsPass(const fpolyrec *polygon, const std::function<bool(const Pt2i &)> &passes) {
    if (!plSidesPass(polygon->outer, passes))
        return false;
    for (const fpolylooprec *hole = polygon->inner; hole; hole = hole->next)
        if (!plSidesPass(hole->sides, passes))
            return false;
    return true;
}

// The polygons after the universal one.
template <typename Visit> void plForEachPolygon(const zyl::coveragerec *coverage, Visit visit) {
    if (coverage && coverage->polylist.list)
        for (fpolyrec *polygon = coverage->polylist.list->next; polygon; polygon = polygon->next)
            visit(polygon);
}

// Selects the visible polygons (with `positiveId` only those with an id
// above 0) whose arc pixels all pass; true when any passed.
bool plSelectWhere(const std::function<bool(const Pt2i &)> &passes, bool positiveId) {
    bool any = false;
    plForEachPolygon(feGetActiveCoverage(), [&](fpolyrec *polygon) {
        if (!polygon->visible || (positiveId && polygon->id <= 0) ||
            !plArcPixelsPass(polygon, passes))
            return;
        any = true;
        seTogglePolygon(polygon, false);
    });
    return any;
}

} // namespace

DrainageUnit *seBasinOfPolygon(const fpolyrec *polygon) {
    return polygon && polygon->atts ? polygon->atts->basin.lock().get() : nullptr;
}

int seGetSelectedPolygons(std::vector<fpolyrec *> &polygons, const zyl::coveragerec *coverage) {
    polygons.clear();
    plForEachPolygon(coverage, [&polygons](fpolyrec *polygon) {
        if (polygon->selected)
            polygons.push_back(polygon);
    });
    return static_cast<int>(polygons.size());
}

fpolyrec *seGetFirstSelectedObject(int &count) {
    std::vector<fpolyrec *> polygons;
    count = seGetSelectedPolygons(polygons, feGetActiveCoverage());
    return polygons.empty() ? nullptr : polygons.front();
}

void seUnselectPolygons(bool quiet) {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage)
        return;
    for (fpolyrec *polygon = coverage->polylist.list; polygon; polygon = polygon->next) {
        polygon->SetSelected(0);
        dpSetRedrawNeeded();
        if (DrainageUnit *basin = seBasinOfPolygon(polygon); basin && !quiet)
            g_selbasinlist.Remove(basin);
    }
}

void seTogglePolygon(fpolyrec *polygon, bool allowUnselect) {
    DrainageUnit *basin = seBasinOfPolygon(polygon);
    if (polygon->selected) {
        if (!allowUnselect)
            return;
        polygon->SetSelected(0);
        if (basin && g_selbasinlist.Remove(basin))
            dpSetRedrawNeeded();
        return;
    }
    polygon->SetSelected(1);
    if (basin) {
        g_selbasinlist.Append(basin);
        dpSetRedrawNeeded();
    }
}

void seBoxSelectPolygons(const Pt2i &start) {
    Pt2i lower, upper;
    if (!seDragSelectionBoxOrMiss(start, lower, upper))
        return;
    plSelectWhere([&](const Pt2i &pixel) { return sePixelInBox(pixel, lower, upper); }, false);
    dpSetRedrawNeeded();
}

bool seBoxSelectPolygonsBetween(const Pt2i &corner1, const Pt2i &corner2) {
    Pt2i lower, upper;
    seNormalizedBox(corner1, corner2, lower, upper);
    return plSelectWhere([&](const Pt2i &pixel) { return sePixelInBox(pixel, lower, upper); },
                         true);
}

void seSelectAllPolygons() {
    plForEachPolygon(feGetActiveCoverage(), [](fpolyrec *polygon) {
        if (polygon->visible && !polygon->selected)
            seTogglePolygon(polygon, false);
    });
    dpSetRedrawNeeded();
}

void sePolygonSelectPolygons(const std::vector<Pt2i> &polygon) {
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    if (plSelectWhere([&](const Pt2i &pixel) { return sePixelInPolygon(polygon, pixel) >= 0; },
                      false))
        dpSetRedrawNeeded();
}
