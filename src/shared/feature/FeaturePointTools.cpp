#include "shared/feature/FeaturePointTools.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/FeatureQueries.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "source/Feature/DrainageOutlets.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"

namespace {

// The nearest free point, node or vertex of the active coverage; null when
// it has none.
fpointrec *fptNearestActivePoint(const Pt3d &a_location) {
    fpointrec *nearest = nullptr;
    if (zyl::coveragerec *active = feGetActiveCoverage())
        feFindNearestPoint(a_location.x, a_location.y, nearest, active, 'p');
    return nearest;
}

bool fptPointAlreadyThere(const Pt3d &a_location) {
    const fpointrec *nearest = fptNearestActivePoint(a_location);
    if (!nearest ||
        !feCoincident(nearest->location.x, nearest->location.y, a_location.x, a_location.y))
        return false;
    gnShowMessage(gnMessageInformation, kFeaturePointExistsText, false);
    return true;
}

// Of the vertex just inserted and the nearest point found after it, the one
// that stays: the new vertex gives way to a point that coincides with it.
fpointrec *fptPointOnArc(zyl::coveragerec *a_coverage, const Pt3d &a_location,
                         const ArcPick &a_pick) {
    fpointrec *inserted =
        feInsertVertexOnArc(a_coverage, a_pick.arc, a_pick.segment, a_location, true);
    fpointrec *nearest = fptNearestActivePoint(a_location);
    if (inserted == nearest || !inserted)
        return nearest;
    if (!nearest || !feCoincident(inserted->location.x, inserted->location.y, nearest->location.x,
                                  nearest->location.y))
        return inserted;
    feDeleteFeaturePoint(&a_coverage->nodelist, inserted, 'v', nullptr);
    return nearest;
}

} // namespace

fpointrec *feInsertVertexAtLocation(const Pt3d &a_location, const ArcPick &a_pick, bool a_snap,
                                    zyl::coveragerec *a_coverage, farcrec *&a_arc) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage || !coverage->nodelist.list || fptPointAlreadyThere(a_location) || !a_pick.arc)
        return nullptr;
    fpointrec *vertex =
        feInsertVertexOnArc(coverage, a_pick.arc, a_pick.segment, a_location, a_snap);
    a_arc = a_pick.arc;
    return vertex;
}

fpointrec *feCreatePointAtLocation(const Pt3d &a_location, const ArcPick &a_pick,
                                   zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage || (coverage->pointlist.list && fptPointAlreadyThere(a_location)))
        return nullptr;
    fpointrec *result = nullptr;
    if (a_pick.arc) {
        result = fptPointOnArc(coverage, a_location, a_pick);
        if (result && !result->node)
            feSwitchNodeVertex(result, nullptr);
        if (const auto &update = feArcEditingHooks().updateReaches)
            update(a_pick.arc, false);
    } else {
        const Pt3d at(a_location.x, a_location.y, coverage->GetElevation());
        feNewFeaturePoint(coverage, result, 'p', &at);
    }
    if (!result)
        return nullptr;
    feUpdateDrainageNodeAtts(result, coverage);
    feUpdateStreamOutlets(coverage);
    feUpdateDrainageUnitsToPolygons(coverage);
    seClearAllSelections();
    result->Select(true);
    return result;
}
