#include "source/Main/frameShowCoverageType.h"

std::function<void(int)> &frameShowCoverageTypeHook() {
    static std::function<void(int)> hook;
    return hook;
}

void frameShowCoverageType(int a_coverageType) {
    if (frameShowCoverageTypeHook())
        frameShowCoverageTypeHook()(a_coverageType);
}
