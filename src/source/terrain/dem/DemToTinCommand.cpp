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
#include "source/terrain/tin/vrTriangulate.h"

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
    const bool converted = result.outcome == DemConversionOutcome::kConverted &&
                           (!a_options.triangulate || tnRetriangulate(result.tin, false));
    if (!converted) {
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
