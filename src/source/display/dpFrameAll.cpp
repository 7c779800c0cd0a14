#include "source/display/dpFrameAll.h"

#include "shared/general/gnStatusMessage.h"
#include "shared/mfc/RequestGraphicsRefresh.h"

void dpFrameAll() {
    gnStatusMessage status;
    status.Show("Framing Image...");
    if (dpFrameAllHook())
        dpFrameAllHook()();
    RequestGraphicsRefresh();
}

std::function<void()> &dpFrameAllHook() {
    static std::function<void()> hook;
    return hook;
}
