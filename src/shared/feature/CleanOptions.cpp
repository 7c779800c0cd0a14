#include "shared/feature/CleanOptions.h"

#include "shared/feature/FeatureCleaning.h"
#include "shared/feature/coveragerec.h"
#include "source/display/seFeaturePointSelection.h"
#include "zylng/geometry/geoms.h"

namespace {

// The options kept between runs of the command.
CleanOptions &RememberedCleanOptions() {
    static CleanOptions remembered = [] {
        CleanOptions options;
        options.intersectionTolerance = gmXyTol();
        return options;
    }();
    return remembered;
}

bool AnyArcSelected(const zyl::coveragerec *a_coverage) {
    for (const farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        if (arc->selected)
            return true;
    return false;
}

} // namespace

CleanControlStates feCleanControlStates(CleanOptions &a_options) {
    CleanControlStates states;
    states.snapSelectedNodes = a_options.nodesSelected;
    states.intersectSelectedArcs = !a_options.nodesSelected && a_options.arcsSelected;
    states.tolerance = a_options.snapNodes;
    states.minimumLength = a_options.removeDanglingArcs;
    a_options.intersectArcs = false;
    return states;
}

CleanOptions feCleanOptionsForRun(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    CleanOptions options = RememberedCleanOptions();
    options.snapSelectedNodes = options.intersectSelectedArcs = false;
    options.nodesSelected = options.arcsSelected = false;
    int points = 0;
    seGetSelectedFeaturePoints(points, -1, coverage);
    const bool arcs = points == 0 && AnyArcSelected(coverage);
    if (points > 0 || arcs) {
        options.snapNodes = options.intersectArcs = options.removeDanglingArcs = false;
        options.snapSelectedNodes = options.nodesSelected = points > 0;
        options.intersectSelectedArcs = options.arcsSelected = arcs;
    }
    return options;
}

void feApplyCleanOptions(const CleanOptions &a_options, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    feCleanCoverage(a_options.snapNodes, a_options.tolerance, a_options.intersectArcs,
                    a_options.removeDanglingArcs, a_options.minimumLength,
                    a_options.snapSelectedNodes, a_options.intersectSelectedArcs, coverage,
                    a_options.tolerance);
    if (a_options.nodesSelected) {
        for (fpointrec *list : {coverage->nodelist.list, coverage->pointlist.list})
            for (fpointrec *point = list; point; point = point->next)
                point->selected = 0;
    }
    if (a_options.arcsSelected) {
        for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
            arc->SetSelected(1);
    }
    CleanOptions &remembered = RememberedCleanOptions();
    remembered.tolerance = a_options.tolerance;
    remembered.minimumLength = a_options.minimumLength;
    remembered.intersectionTolerance = a_options.intersectionTolerance;
    if (!a_options.nodesSelected && !a_options.arcsSelected) {
        remembered.snapNodes = a_options.snapNodes;
        remembered.intersectArcs = a_options.intersectArcs;
        remembered.removeDanglingArcs = a_options.removeDanglingArcs;
    }
}
