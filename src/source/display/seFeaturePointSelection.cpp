#include "source/display/seFeaturePointSelection.h"

#include "shared/feature/coveragerec.h"

void seUnselectFeaturePoints(bool /*a_quiet*/) {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage)
        return;
    for (fpointrec *first : {coverage->nodelist.list, coverage->pointlist.list})
        for (fpointrec *point = first; point; point = point->next)
            if (point->node)
                point->Select(false);
}

void feSelectFeaturePoint(fpointrec *a_point, bool a_toggle) {
    if (!a_point)
        return;
    a_point->Select(!(a_toggle && a_point->selected));
}
