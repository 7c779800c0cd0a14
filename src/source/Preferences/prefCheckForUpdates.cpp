#include "source/Preferences/prefCheckForUpdates.h"

namespace {
bool &CheckForUpdatesPreference() {
    static bool check = true;
    return check;
}
} // namespace

bool prefGetCheckForUpdates() { return CheckForUpdatesPreference(); }

void prefSetCheckForUpdates(bool check) { CheckForUpdatesPreference() = check; }
