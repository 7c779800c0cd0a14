#include "source/Preferences/stScrollToModule.h"

namespace {
bool &ScrollToModulePreference() {
    static bool scroll = false;
    return scroll;
}
} // namespace

bool stGetScrollToModule() { return ScrollToModulePreference(); }

void stSetScrollToModule(bool scroll) { ScrollToModulePreference() = scroll; }
