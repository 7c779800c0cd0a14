#include "source/Main/FrameCoverageHooks.h"

FrameCoverageHooks &frameCoverageHooks() {
    static FrameCoverageHooks hooks;
    return hooks;
}

void feUpdateMenusForCoverageType() {
    if (const auto &hook = frameCoverageHooks().updateMenusForCoverageType)
        hook();
}

void vwExtendZRange(const std::vector<double> &a_z) {
    if (const auto &hook = frameCoverageHooks().extendZRange)
        hook(a_z);
}
