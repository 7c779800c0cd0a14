#include "Shared1/sys_utils/SysInfoFileName.h"

#include "Shared1/filesystem/TempDirectory.h"

#include <unistd.h>

namespace zyl::sys_utils {

std::string GetSysInfoFileName(int counter) {
    std::string folder;
    if (!zyl_filesystem::TempDirectory(folder))
        return {};
    return folder + "sysinfo_" + std::to_string(getpid()) + "_" + std::to_string(counter) + ".txt";
}

} // namespace zyl::sys_utils
