#include "source/display/ui/dpEditDatasetContourOptions.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/ui/CDlgContourOptions.h"
#include "shared/datasets/functionrec.h"

bool dpEditDatasetContourOptions(functionrec *dataset, bool restricted) {
    if (!dataset || !dataset->contourOptions)
        return false;
    cnContourOptions &options = *dataset->contourOptions;
    cnUpdateContourIntervals(&options);
    options.name = dataset->GetNameStd();
    options.title = options.name + " Contour Options";
    if (cnEditContourOptions(options, restricted) != zyl::mfc::IDOK)
        return false;
    cnSetGeneralContourOptions(options);
    return true;
}
