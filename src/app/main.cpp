#include "Shared1/settings/SettingsAccess.h"
#include "source/Main/CommandLine.h"
#include "source/Main/ui/MdiApp.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
bool HasDisplay() {
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char *value = std::getenv(variable); value && *value)
            return true;
    return false;
}
} // namespace

int main(int argc, char **argv) {
    stInstallProfile();
    if (!HasDisplay()) {
        // The printing options need no window.
        const std::vector<std::string> arguments(argv, argv + argc);
        if (arguments.size() > 1 && frameParseCommandLine(arguments))
            return 0;
        std::fputs("yvd needs a display to open its window: none was found (DISPLAY and "
                   "WAYLAND_DISPLAY are not set). Without one, try xvfb-run yvd.\n",
                   stderr);
        return 1;
    }
    zyl::CMdiApp app(argc, argv);
    if (!app.InitInstance())
        return app.ExitCode();
    return app.Run();
}
