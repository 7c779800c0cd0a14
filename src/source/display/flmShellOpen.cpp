#include "source/display/flmShellOpen.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/sys_utils/ProcessRunner.h"

#include <filesystem>
#include <vector>

bool flmShellOpen(const std::string &path) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(path, native))
        return false;
    // A slot of its own, so the AVI player's slot keeps its child.
    static zyl::sys_utils::ProcessSlot openerSlot;
    return zyl::sys_utils::RunProcess(
               std::vector<std::string>{flmShellOpenProgram(), native.string()}, "", false, true,
               nullptr, zyl::sys_utils::kShowDefault, &openerSlot) != 0;
}

std::string &flmShellOpenProgram() {
    static std::string program = "xdg-open";
    return program;
}
