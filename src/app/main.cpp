#include "Shared1/settings/SettingsAccess.h"
#include "source/Main/CommandLine.h"
#include "source/terrain/reproject/YvdLatlonCallbacks.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    stInstallProfile();
    YvdLatlonCallbacks::Install();
    const std::vector<std::string> arguments(argv, argv + argc);
    if (frameParseCommandLine(arguments))
        return 0;
    std::fputs("yvd: the main window is not available yet; only the command line options "
               "work (see yvd -help).\n",
               stderr);
    return 0;
}
