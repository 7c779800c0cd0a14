#include "Shared1/util/DebugConsole.h"

#include "Shared1/settings/ConfigFolder.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace zyl::mfc {

namespace {
bool MarkerExists() {
    const std::string folder = settings::ConfigFolder();
    std::error_code ignored;
    return !folder.empty() &&
           std::filesystem::exists(folder + "debug/debug_zyl_debug.dbg", ignored);
}
} // namespace

void OpenDebugConsole() {
    static const bool wanted = MarkerExists();
    static bool opened = false;
    if (!wanted || opened)
        return;
    opened = true;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    std::ios::sync_with_stdio(true);
    if (DebugConsoleWindowOpener())
        DebugConsoleWindowOpener()();
}

std::function<void()> &DebugConsoleWindowOpener() {
    static std::function<void()> opener;
    return opener;
}

} // namespace zyl::mfc
