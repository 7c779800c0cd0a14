#include "source/scatter/inInterpolationOptions.h"

std::function<void()> &inRunInterpolationOptionsHook() {
    static std::function<void()> hook;
    return hook;
}

void inRunInterpolationOptions() {
    if (const auto &run = inRunInterpolationOptionsHook())
        run();
}
