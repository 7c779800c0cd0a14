#include "source/display/dpDisplayFlags.h"

#include <set>

namespace {
std::set<int> &DisplayFlagsOn() {
    static std::set<int> flags;
    return flags;
}
} // namespace

void dpSetDisplayFlag(int flag, bool on) {
    if (on)
        DisplayFlagsOn().insert(flag);
    else
        DisplayFlagsOn().erase(flag);
}

bool dpGetDisplayFlag(int flag) { return DisplayFlagsOn().count(flag) != 0; }

void dpClearDisplayFlags() { DisplayFlagsOn().clear(); }

std::function<void(int, int, int)> &dpFrameImageHook() {
    static std::function<void(int, int, int)> hook;
    return hook;
}

void dpFrameImage(int a, int b, int c) {
    if (const auto &hook = dpFrameImageHook())
        hook(a, b, c);
}

std::function<void()> &dpFrameAllHook() {
    static std::function<void()> hook;
    return hook;
}

void dpFrameAll() {
    if (const auto &hook = dpFrameAllHook())
        hook();
}
