#include "source/Hydrology/tiEditModelParameters.h"

std::function<void()> &tiEditModelParametersHook() {
    static std::function<void()> hook;
    return hook;
}

void tiEditModelParameters() {
    if (const std::function<void()> &hook = tiEditModelParametersHook())
        hook();
}

std::function<bool()> &tiModelParameterWindowOpenHook() {
    static std::function<bool()> hook;
    return hook;
}

bool tiModelParameterWindowOpen() {
    const std::function<bool()> &hook = tiModelParameterWindowOpenHook();
    return hook && hook();
}
