#include "source/Feature/TinBoundaryToArcs.h"

#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnBoundaryEdgesToArcs.h"

namespace {

constexpr int kTinBoundaryArcsDisplayFlag = 95;

} // namespace

void feTinBoundaryToArcs() {
    const tinrecord *tin = tnGetActiveTin();
    if (!tin) {
        gnShowMessage(gnMessageInformation, "There is no TIN in memory!", false);
        return;
    }
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage) {
        gnShowMessage(gnMessageInformation, "There is no active coverage.", false);
        return;
    }
    tnBoundaryEdgesToArcs(*coverage, tin);
    dpSetDisplayFlag(kTinBoundaryArcsDisplayFlag, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}
