#include "source/display/dpPlayAviFile.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/sys_utils/ProcessRunner.h"

#include <filesystem>

void dpPlayAviFile(const std::string &path) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(path, native))
        return;
    zyl::sys_utils::RunProcess(std::vector<std::string>{dpAviPlayerProgram(), native.string()}, "",
                               false, true, nullptr, zyl::sys_utils::kShowDefault);
}

std::string &dpAviPlayerProgram() {
    static std::string program = "xdg-open";
    return program;
}
