#include "source/Feature/feFinishPointMove.h"

#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/feature/flineutl.h"
#include "source/Feature/CoverageType.h"
#include "source/display/dpDisplayFlags.h"

void feFinishPointMove(fpointrec *a_point) {
    if (!a_point)
        return;
    zyl::coveragerec *coverage = a_point->coverage;
    if (a_point->node) {
        for (const farcptrrec *entry = a_point->node->arclist; entry; entry = entry->next)
            feComputeArcMidpoint(coverage, entry->farc);
    } else if (coverage) {
        feComputeArcMidpoint(coverage, coverage->arclist.FindArcWithPoint(a_point, false));
    }
    dpSetDisplayFlag(68, true);
    dpSetDisplayFlag(73, true);
    constexpr int kRainGageCoverage = 11;
    if (feGetCoverageType(coverage) == kRainGageCoverage)
        dpSetDisplayFlag(77, true);
}
