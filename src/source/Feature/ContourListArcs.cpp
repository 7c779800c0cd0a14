#include "source/Feature/ContourListArcs.h"

#include "shared/contours/ContourListRec.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gnSetProgress.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Feature/ArcBetweenPoints.h"
#include "source/Feature/CoverageAttFunctions.h"
#include "source/Feature/CoverageAttsUpkeep.h"
#include "source/display/dpDisplayFlags.h"

namespace {

constexpr int kContourArcsDisplayFlag = 95;

void feAddContourArcs(zyl::coveragerec &a_coverage, const ContourListRec &a_contours) {
    feArcsBetweenPoints arcs(a_coverage);
    const std::size_t levels = a_contours.values.size();
    gnSetProgress(0, "Converting contours to feature objects...", GN_PROGRESS_BEGIN, false);
    for (std::size_t level = 0; level < levels; ++level) {
        gnSetProgress(double(level) / levels, nullptr, GN_PROGRESS_UPDATE, false);
        for (const auto &loop : a_contours.values[level].looplist) {
            for (std::size_t k = 0; k + 1 < loop.points.size(); ++k)
                arcs.Add(loop.points[k], loop.points[k + 1]);
            for (const auto &segment : loop.segments)
                arcs.Add(segment.pt1, segment.pt2);
        }
    }
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
}

// Where two contour arcs meet, the node joins them into one arc.
void feJoinContourArcsAtNodes(zyl::coveragerec &a_coverage) {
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

std::function<void(zyl::coveragerec *)> &feRefreshCoverageAttsHook() {
    static std::function<void(zyl::coveragerec *)> hook;
    return hook;
}

void feContourListToArcs(zyl::coveragerec &coverage, const ContourListRec &contours) {
    // Keeping a row per arc while the pieces are joined would look up and
    // shift the arc table at every join. A coverage without features has no
    // rows to keep in step, so the rows of what remains are made once at
    // the end.
    const bool upkeepWasOff = cov::AttsDisabled();
    if (coverage.arclist.numfarcs == 0 && coverage.nodelist.numfpoints == 0)
        cov::SetAttsDisabled(true);
    feAddContourArcs(coverage, contours);
    feJoinContourArcsAtNodes(coverage);
    cov::SetAttsDisabled(upkeepWasOff);
    feSortFeatureArcs(&coverage.arclist);
    // A node that lost its arcs to a join has left the list already, so
    // putting the nodes in order is all the tidying they need.
    feSortFeaturePoints(&coverage.nodelist);
    cov::CreateAttTables(&coverage);
    if (feRefreshCoverageAttsHook())
        feRefreshCoverageAttsHook()(&coverage);
    dpSetDisplayFlag(kContourArcsDisplayFlag, true);
    RequestGraphicsRefresh();
}
