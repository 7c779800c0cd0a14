#include "source/terrain/dem/DemContoursToFeatures.h"

#include "shared/contours/ContourListRec.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "source/Feature/ContourListArcs.h"
#include "source/Feature/CoverageLookup.h"
#include "source/Feature/CoverageType.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "zylng/geometry/geoms.h"

namespace {

constexpr int kContourCoverageType = 17;

// The DEM's contour list, built when missing; false when there is none to
// convert.
bool PrepareContourLines(zyl::dem::demrecord &a_dem, const DemContourFeatureHooks &a_hooks) {
    if (!a_dem.contours) {
        if (!a_hooks.resetContourList || !a_hooks.resetContourList(a_dem.contours) ||
            !a_dem.contours)
            return false;
        gnSetProgress(0, "Creating DEM line contours...", GN_PROGRESS_BEGIN, false);
        const bool built = a_hooks.createDemLineContours && a_hooks.createDemLineContours(a_dem);
        gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
        if (!built) {
            a_dem.contours.reset();
            return false;
        }
    }
    if (!a_dem.contours->sorted && a_hooks.joinContourList)
        a_hooks.joinContourList(*a_dem.contours, gmXyTol());
    return true;
}

} // namespace

DemContourFeatureHooks &dmContourFeatureHooks() {
    static DemContourFeatureHooks hooks;
    return hooks;
}

void dmContoursToFeatures() {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem)
        return;
    gnProgressScope busy;
    busy.Start();
    const DemContourFeatureHooks &hooks = dmContourFeatureHooks();
    if (!PrepareContourLines(*dem, hooks))
        return;
    zyl::coveragerec *coverage = feNewCoverage(&feCoverageList(), true, nullptr, "new coverage");
    if (!coverage)
        return;
    feActivateCoverage(coverage, true, false);
    feSetCoverageType(coverage, kContourCoverageType, false);
    feContourListToArcs(*coverage, *dem->contours);
}
