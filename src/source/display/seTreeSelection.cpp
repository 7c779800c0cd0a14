#include "source/display/seTreeSelection.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seFeaturePointSelection.h"
#include "source/display/sePolygonSelection.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/tnTreeIcons.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The world half sizes of a symbol of `a_pixels` pixels at the click.
void StHalfSizes(const Pt2i &a_click, int a_pixels, double &a_halfX, double &a_halfY) {
    const Pt3d click = seClickWorld(a_click);
    a_halfX = std::fabs(vwScreenToWorldX(a_click.x + a_pixels) - click.x);
    a_halfY = std::fabs(vwScreenToWorldY(a_click.y + a_pixels) - click.y);
}

// The nearest icon that the search `a_find` meets within the symbol size,
// or null.
template <typename Item, typename Find>
Item *StNearestIcon(HydroTree &a_tree, const Pt2i &a_click, int a_symbolSize, Find a_find) {
    double halfX = 0, halfY = 0;
    StHalfSizes(a_click, a_symbolSize, halfX, halfY);
    Item *found = nullptr;
    double best = std::numeric_limits<double>::max();
    a_find(&a_tree.root, seClickWorld(a_click), halfX, halfY, found, best);
    return found;
}

Terminus *StNearestOutletIcon(HydroTree &a_tree, const Pt2i &a_click, int a_symbolSize) {
    return StNearestIcon<Terminus>(a_tree, a_click, a_symbolSize, tnFindOutletIcon);
}

DrainageUnit *StBasinNumbered(const HydroTree &a_tree, std::int32_t a_number) {
    for (const auto &outlet : a_tree.outlets)
        for (const auto &basin : outlet->basins)
            if (basin->id == a_number)
                return basin.get();
    return nullptr;
}

// The triangle the last basin pick found, kept with the TIN and the
// deletion generation it was found in, so a freed triangle is never used.
struct StLastTriangle {
    const tinrecord *tin = nullptr;
    trianglerec *triangle = nullptr;
    std::uint64_t generation = 0;
};

StLastTriangle &StRemembered() {
    static StLastTriangle last;
    return last;
}

trianglerec *StWalkStart(const tinrecord &a_tin) {
    const StLastTriangle &last = StRemembered();
    if (last.tin == &a_tin && last.triangle && last.generation == a_tin.triangles.generation)
        return last.triangle;
    return a_tin.triangles.head;
}

trianglerec *StTriangleAt(tinrecord &a_tin, const Pt3d &a_point) {
    trianglerec *triangle = StWalkStart(a_tin);
    bool notFound = false;
    if (!tnWalkToTriangle(a_tin.triangles, triangle, a_point.x, a_point.y, notFound) || notFound)
        triangle = tnFindTriangleLinear(a_tin.triangles, a_point.x, a_point.y, notFound);
    if (notFound || !triangle)
        return nullptr;
    StRemembered() = {&a_tin, triangle, a_tin.triangles.generation};
    return triangle;
}

constexpr int kStDrainageBoundaryPolygon = 1;
constexpr int kStLakePolygon = 2;

// The outlet and its vertex enter the lists; the drainage coverage follows.
void StSelectOutlet(Terminus *a_outlet) {
    g_seloutletlist.Append(a_outlet);
    seSyncOutletPoints(a_outlet, false);
    if (a_outlet->vertex)
        g_selvertexlist.Append(a_outlet->vertex);
}

} // namespace

void seSyncOutletPoints(const Terminus *a_outlet, bool a_remove) {
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage)
        return;
    for (fpointrec *first : {coverage->pointlist.list, coverage->nodelist.list})
        for (fpointrec *point = first; point; point = point->next) {
            if (seOutletOfPoint(point) != a_outlet)
                continue;
            if (!point->selected)
                point->Select(true);
            else if (a_remove)
                point->Select(false);
            return;
        }
}

void seSyncBasinPolygons(const DrainageUnit *a_basin, bool a_remove) {
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage || !coverage->polylist.list)
        return;
    for (fpolyrec *polygon = coverage->polylist.list->next; polygon; polygon = polygon->next) {
        const int kind = polygon->atts ? polygon->atts->kind : 0;
        if ((kind != kStDrainageBoundaryPolygon && kind != kStLakePolygon) ||
            seBasinOfPolygon(polygon) != a_basin || !polygon->visible)
            continue;
        if (!polygon->selected)
            polygon->SetSelected(1);
        else if (a_remove)
            polygon->SetSelected(0);
    }
}

void seSelectAllOutlets() {
    HydroTree *tree = tiGetActiveTree();
    if (!tree)
        return;
    for (const auto &outlet : tree->outlets)
        StSelectOutlet(outlet.get());
    dpSetRedrawNeeded();
}

int seSelectAllBasins() {
    std::vector<DrainageUnit *> basins;
    tiGetOutlets(tiGetActiveTree(), basins, true);
    for (DrainageUnit *basin : basins) {
        g_selbasinlist.Append(basin);
        seSyncBasinPolygons(basin, false);
    }
    dpSetRedrawNeeded();
    return static_cast<int>(basins.size());
}

void seSetNodeOutletSelection(vertexrec *a_vertex, bool a_remove) {
    HydroTree *tree = tiGetActiveTree();
    if (!tree || !a_vertex)
        return;
    for (const auto &outlet : tree->outlets)
        if (outlet->vertex == a_vertex) {
            seToggleSelectedOutlet(outlet.get(), a_remove);
            seSyncOutletPoints(outlet.get(), a_remove);
            return;
        }
}

bool sePickTreeOutlet(Terminus *&a_outlet, const Pt2i &a_click, bool a_remove) {
    HydroTree *tree = tiGetActiveTree();
    if (!tree)
        return false;
    Terminus *accepted = nullptr;
    if (g_outlettreeatt.on) {
        Terminus *found = StNearestOutletIcon(*tree, a_click, g_outlettreeatt.u.symbol.size);
        if (found && !found->hasReservoir)
            accepted = found;
    }
    if (!accepted && g_reservoirtreeatt.on) {
        Terminus *found = StNearestOutletIcon(*tree, a_click, g_reservoirtreeatt.u.symbol.size);
        if (found && found->hasReservoir)
            accepted = found;
    }
    if (!accepted)
        return false;
    a_outlet = accepted;
    seToggleSelectedOutlet(accepted, a_remove);
    seSyncOutletPoints(accepted, a_remove);
    if (accepted->vertex)
        seToggleSelectedNode(accepted->vertex, a_remove);
    dpSetRedrawNeeded();
    return true;
}

bool sePickTreeBasin(DrainageUnit *&a_basin, const Pt2i &a_click, bool a_remove) {
    HydroTree *tree = tiGetActiveTree();
    if (!tree || !g_basintreeatt.on)
        return false;
    DrainageUnit *found =
        StNearestIcon<DrainageUnit>(*tree, a_click, g_basintreeatt.u.symbol.size, tnFindBasinIcon);
    if (!found)
        return false;
    a_basin = found;
    seToggleSelectedBasin(found, a_remove);
    seSyncBasinPolygons(found, a_remove);
    dpSetRedrawNeeded();
    return true;
}

bool sePickDiversion(diversionrec *&a_diversion, const Pt2i &a_click, bool a_remove) {
    HydroTree *tree = tiGetActiveTree();
    if (!tree || !g_diversiontreeatt.on)
        return false;
    diversionrec *found = StNearestIcon<diversionrec>(
        *tree, a_click, g_diversiontreeatt.u.symbol.size, tnFindDiversionIcon);
    if (!found)
        return false;
    a_diversion = found;
    seToggleSelectedItem(found, a_remove);
    dpSetRedrawNeeded();
    return true;
}

void sePickBasinAtTriangle(const Pt2i &a_click, bool a_add) {
    tinrecord *tin = tnGetActiveTin();
    if (vwGetProjectionKind() != vwPlanViewKind || !tin) {
        seBeepOnMiss();
        return;
    }
    if (!a_add)
        seClearAllSelections(false);
    if (!tin->triangles.head)
        return;
    trianglerec *triangle = StTriangleAt(*tin, seClickWorld(a_click));
    if (!triangle) {
        seBeepOnMiss();
        return;
    }
    std::int32_t number = 0;
    const HydroTree *tree = tiGetActiveTree();
    DrainageUnit *basin =
        tree && flGetTriangleBasinId(*triangle, number) ? StBasinNumbered(*tree, number) : nullptr;
    if (!basin)
        return;
    if (seIsBasinSelected(basin)) {
        if (a_add) {
            seToggleSelectedBasin(basin, true);
            seSyncBasinPolygons(basin, true);
            dpSetRedrawNeeded();
        }
        return;
    }
    if (basin->id != 0) {
        seToggleSelectedBasin(basin, false);
        seSyncBasinPolygons(basin, false);
        dpSetRedrawNeeded();
    }
}

void seGetSelectedBasinSet(std::unordered_set<DrainageUnit *> &a_basins) {
    a_basins = std::unordered_set<DrainageUnit *>(8);
    a_basins.max_load_factor(1.0f);
    for (DrainageUnit *basin : g_selbasinlist.Items())
        a_basins.insert(basin);
}
