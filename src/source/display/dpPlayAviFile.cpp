#include "source/display/dpPlayAviFile.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/sys_utils/ProcessRunner.h"

#include <filesystem>

void dpPlayAviFile(const std::string &path) {
    dpStartFileOpener(dpAviPlayerProgram(), path, nullptr);
}

std::string &dpAviPlayerProgram() {
    static std::string program = "xdg-open";
    return program;
}

bool dpStartFileOpener(const std::string &program, const std::string &path,
                       zyl::sys_utils::ProcessSlot *slot) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(path, native))
        return false;
    return zyl::sys_utils::RunProcess(std::vector<std::string>{program, native.string()}, "", false,
                                      true, nullptr, zyl::sys_utils::kShowDefault, slot) != 0;
}
