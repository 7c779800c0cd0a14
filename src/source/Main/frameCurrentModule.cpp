#include "source/Main/frameCurrentModule.h"

std::function<int()> &frameCurrentModuleHook() {
    static std::function<int()> hook;
    return hook;
}

int frameGetCurrentModule() {
    const std::function<int()> &hook = frameCurrentModuleHook();
    return hook ? hook() : 0;
}
