#include "source/terrain/dem/DemContoursToFeatures.h"

#include "shared/contours/ContourListRec.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Feature/ArcBetweenPoints.h"
#include "source/Feature/CoverageLookup.h"
#include "source/Feature/CoverageType.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "zylng/geometry/geoms.h"

namespace {

constexpr int kContourCoverageType = 17;
constexpr int kFeatureDisplayFlag = 95;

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

// A sorted list gives an arc per pair of consecutive points of its lines,
// an unsorted one an arc per segment.
void AddContourArcs(const ContourListRec &a_contours) {
    const std::size_t levels = a_contours.values.size();
    gnSetProgress(0, "Converting contours to feature objects...", GN_PROGRESS_BEGIN, false);
    for (std::size_t level = 0; level < levels; ++level) {
        gnSetProgress(double(level) / levels, nullptr, GN_PROGRESS_UPDATE, false);
        for (const auto &loop : a_contours.values[level].looplist) {
            for (std::size_t k = 0; k + 1 < loop.points.size(); ++k)
                feAddArcBetweenPoints(loop.points[k], loop.points[k + 1]);
            for (const auto &segment : loop.segments)
                feAddArcBetweenPoints(segment.pt1, segment.pt2);
        }
    }
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
}

// Every node of the new coverage came from the contour arcs; where two of
// them meet, the node joins them into one arc.
void JoinArcsAtNodes(zyl::coveragerec &a_coverage) {
    const int total = a_coverage.nodelist.numfpoints;
    int done = 0;
    gnSetProgress(0, "Converting nodes to vertices...", GN_PROGRESS_BEGIN, false);
    for (fpointrec *point = a_coverage.nodelist.list; point;) {
        gnSetProgress(double(done++) / total, nullptr, GN_PROGRESS_UPDATE, false);
        fpointrec *next = point->next;
        if (point->node)
            feSwitchNodeVertex(point, nullptr);
        point = next;
    }
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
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
    AddContourArcs(*dem->contours);
    JoinArcsAtNodes(*coverage);
    feSortFeatureArcs(&coverage->arclist);
    // The arcs' nodes are all the coverage has; putting them in order is
    // all the tidying they need.
    feSortFeaturePoints(&coverage->nodelist);
    if (hooks.refreshCoverageAtts)
        hooks.refreshCoverageAtts(coverage);
    dpSetDisplayFlag(kFeatureDisplayFlag, true);
    RequestGraphicsRefresh();
}
