#include "source/terrain/dem/ui/DemTrimByElevation.h"

#include "shared/general/gen_messages.h"
#include "shared/general/ui/gnValuePrompts.h"
#include "source/display/seDemSelection.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemServices.h"
#include "source/terrain/dem/DemTrim.h"

void dmTrimByElevation() {
    if (!dmHaveActiveDem()) {
        dmiShowMessage(gnMessageInformation, "There is no DEM.");
        return;
    }
    const DemElevationRange range = dmGetElevationRange();
    double value = range.max;
    if (!gnGetDoubleFromUser(&value, 4, range.min, range.max, "Maximum DEM cell elevation to keep",
                             "DEM Trim by Elevation"))
        return;
    dmiSelectCellsAtOrBelow(value);
    dmTrimToSelection();
    seUnselectDemCells();
}
