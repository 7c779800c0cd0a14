#include "source/Main/frMouseTracking.h"

std::function<void(bool tracking)> &frMouseTrackingHook() {
    static std::function<void(bool)> hook;
    return hook;
}

void frPauseMouseTracking() {
    if (const auto &hook = frMouseTrackingHook())
        hook(false);
}

void frResumeMouseTracking() {
    if (const auto &hook = frMouseTrackingHook())
        hook(true);
}
