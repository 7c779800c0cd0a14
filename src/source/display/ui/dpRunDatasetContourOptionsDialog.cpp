#include "source/display/ui/dpRunDatasetContourOptionsDialog.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/contours/ui/CDlgContourOptions.h"

bool dpRunDatasetContourOptionsDialog(cnContourOptions &options, bool restricted) {
    return cnEditContourOptions(options, restricted) == zyl::mfc::IDOK;
}
