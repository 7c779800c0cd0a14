#include "source/display/dpFrameAll.h"

#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpFrameImage.h"

void dpFrameAll() {
    dpFrameImage(false, true, false);
    RequestGraphicsRefresh();
}
