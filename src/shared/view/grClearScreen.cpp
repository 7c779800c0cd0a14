#include "shared/view/grClearScreen.h"

std::function<void()> &grClearScreenHook() {
    static std::function<void()> hook;
    return hook;
}

void grClearScreen() {
    if (const auto &hook = grClearScreenHook())
        hook();
}
