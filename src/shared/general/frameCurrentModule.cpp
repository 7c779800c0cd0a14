#include "shared/general/frameCurrentModule.h"

std::function<int()> &frameCurrentModuleHook() {
    static std::function<int()> hook;
    return hook;
}

int frameGetCurrentModule() {
    const auto &hook = frameCurrentModuleHook();
    return hook ? hook() : 0;
}
