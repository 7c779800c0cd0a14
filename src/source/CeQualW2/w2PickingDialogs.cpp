#include "source/CeQualW2/w2PickingDialogs.h"

bool &w2BranchAttributesDialogOpen() {
    static bool open = false;
    return open;
}

bool &w2SegmentAttributesDialogOpen() {
    static bool open = false;
    return open;
}
