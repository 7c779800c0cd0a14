#include "source/display/dpFrameAll.h"

void dpFrameAll() {
    if (dpFrameAllHook())
        dpFrameAllHook()();
}

std::function<void()> &dpFrameAllHook() {
    static std::function<void()> hook;
    return hook;
}
