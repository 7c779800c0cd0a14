#include "source/terrain/dem/DemToTinCommand.h"

#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemToTin.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"

namespace {

constexpr int kConvertedDemDisplayFlag = 96;

} // namespace

DemToTinOptions &dmDemToTinOptions() {
    static DemToTinOptions options;
    return options;
}

void dmConvertDemToTin(bool a_filtered, const DemToTinOptions &a_options) {
    DemToTinResult result = a_filtered ? dmDemToTinFiltered(a_options.filterRank) : dmDemToTin();
    if (result.outcome == DemConversionOutcome::kNoActiveDem)
        return;
    // The new TIN is left untriangulated: "Triangulate new TIN"
    // (a_options.triangulate) is not acted on until the TIN triangulation
    // arrives; its call, and its failure, belong here.
    if (result.outcome != DemConversionOutcome::kConverted) {
        tnDeleteTin(result.tin, tnTinList());
        dmiShowMessage(gnMessageWarning, "Could not convert DEM.");
        return;
    }
    if (a_options.deleteDem) {
        if (const auto dem = zyl::dem::GetActiveDem())
            zyl::dem::DeleteDem(dem->GetId());
        dpSetDisplayFlag(kConvertedDemDisplayFlag, true);
    }
    RequestGraphicsRefresh();
    SetProjectModifiedFlag(1, true);
}
