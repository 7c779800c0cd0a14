#include "source/display/seFeaturePointSelection.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/view/vwViewTransform.h"
#include "source/Feature/DrainageOutlets.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFpPickPixels = 5;

// Visits the points of the kind's groups in group order; `visit` takes the
// point and its group (1 free point, 2 node, 3 vertex).
template <typename Visit> void fpForEachOfKind(zyl::coveragerec *coverage, int kind, Visit visit) {
    if (!coverage)
        return;
    if (kind != 1) {
        for (fpointrec *point = coverage->pointlist.list; point; point = point->next)
            visit(point, 1);
        for (fpointrec *point = coverage->nodelist.list; point; point = point->next)
            if (point->node)
                visit(point, 2);
    }
    if (kind != 0)
        for (fpointrec *point = coverage->nodelist.list; point; point = point->next)
            if (!point->node)
                visit(point, 3);
}

// The outlet and its vertex follow an outlet point into or out of the
// selection.
void fpOutletFollows(const fpointrec *point, bool selected) {
    Terminus *outlet = seOutletOfPoint(point);
    if (!outlet)
        return;
    if (selected) {
        g_seloutletlist.Append(outlet);
        if (outlet->vertex)
            g_selvertexlist.Append(outlet->vertex);
    } else {
        g_seloutletlist.Remove(outlet);
        if (outlet->vertex && g_selvertexlist.Remove(outlet->vertex))
            g_allverticesselected = 0;
    }
}

void fpSelectNew(fpointrec *point) {
    if (point->selected)
        return;
    point->Select(true);
    fpOutletFollows(point, true);
    dpSetRedrawNeeded();
}

// Selects the visible points of the kind whose pixels pass the test; true
// when any passed.
template <typename Passes> bool fpSelectWhere(int kind, Passes passes) {
    bool any = false;
    fpForEachOfKind(feGetActiveCoverage(), kind, [&](fpointrec *point, int) {
        if (point->visible && passes(seScreenPixel(point->location))) {
            any = true;
            fpSelectNew(point);
        }
    });
    return any;
}

} // namespace

Terminus *seOutletOfPoint(const fpointrec *point) {
    if (!point || !point->node || !point->node->atts || point->node->atts->type != kOutletPointType)
        return nullptr;
    return point->node->atts->outlet.lock().get();
}

int seGetSelectedPointList(std::vector<fpointrec *> &points, zyl::coveragerec *coverage, int kind) {
    points.clear();
    fpForEachOfKind(coverage, kind, [&points](fpointrec *point, int) {
        if (point->selected)
            points.push_back(point);
    });
    return static_cast<int>(points.size());
}

fpointrec *seGetSelectedFeaturePoints(int &count, int kind, zyl::coveragerec *coverage) {
    std::vector<fpointrec *> points;
    count = seGetSelectedPointList(points, feCoverageOrActive(coverage), kind);
    return points.empty() ? nullptr : points.back();
}

int seFindClosestFeaturePoint(const Pt2i &click, fpointrec *&point, bool &found, int kind,
                              zyl::coveragerec *coverage) {
    const Pt3d at = seClickWorld(click);
    const double halfX = kFpPickPixels / std::fabs(vwGetScaleX());
    const double halfY = kFpPickPixels / std::fabs(vwGetScaleY());
    int code = 255;
    double best = 0;
    point = nullptr;
    fpForEachOfKind(feCoverageOrActive(coverage), kind, [&](fpointrec *candidate, int group) {
        if (!candidate->visible)
            return;
        const Pt3d shown = seDisplayLocation(candidate->location);
        const double dx = shown.x - at.x, dy = shown.y - at.y;
        if (std::fabs(dx) > halfX || std::fabs(dy) > halfY)
            return;
        const double distance = dx * dx + dy * dy;
        if (!point || distance < best) {
            point = candidate;
            best = distance;
            code = group;
        }
    });
    found = point != nullptr;
    return code;
}

void seUnselectFeaturePoints(bool quiet) {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage)
        return;
    for (fpointrec *first : {coverage->pointlist.list, coverage->nodelist.list})
        for (fpointrec *point = first; point; point = point->next) {
            if (point->selected && !quiet)
                dpSetRedrawNeeded();
            point->Select(false);
            fpOutletFollows(point, false);
        }
}

void seToggleFeaturePoint(fpointrec *point, bool allowUnselect) {
    if (!point || (point->selected && !allowUnselect))
        return;
    point->Select(!point->selected);
    fpOutletFollows(point, point->selected != 0);
}

fpointrec *sePickFeaturePoint(const Pt2i &click, int kind) {
    fpointrec *point = nullptr;
    bool found = false;
    seFindClosestFeaturePoint(click, point, found, kind);
    if (!found) {
        seBeepOnMiss();
        return nullptr;
    }
    seToggleFeaturePoint(point, true);
    dpSetRedrawNeeded();
    return point;
}

void seBoxSelectFeaturePoints(const Pt2i &start, int kind) {
    Pt2i lower, upper;
    if (!seDragSelectionBoxOrMiss(start, lower, upper))
        return;
    fpSelectWhere(kind, [&](const Pt2i &pixel) { return sePixelInBox(pixel, lower, upper); });
}

bool seBoxSelectFeaturePointsBetween(const Pt2i &corner1, const Pt2i &corner2, int kind) {
    Pt2i lower, upper;
    seNormalizedBox(corner1, corner2, lower, upper);
    return fpSelectWhere(kind,
                         [&](const Pt2i &pixel) { return sePixelInBox(pixel, lower, upper); });
}

void seSelectAllFeaturePoints(int kind) {
    fpForEachOfKind(feGetActiveCoverage(), kind, [](fpointrec *point, int) {
        if (point->visible && !point->selected) {
            point->Select(true);
            fpOutletFollows(point, true);
        }
    });
    dpSetRedrawNeeded();
}

void sePolygonSelectFeaturePoints(const std::vector<Pt2i> &polygon, int kind) {
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    fpSelectWhere(kind, [&](const Pt2i &pixel) { return sePixelInPolygon(polygon, pixel) == 1; });
}
