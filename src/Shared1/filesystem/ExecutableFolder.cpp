#include "Shared1/filesystem/ExecutableFolder.h"

#include <filesystem>
#include <system_error>

namespace zyl_filesystem {

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.has_parent_path())
        return {};
    return program.parent_path().string() + "/";
}

} // namespace zyl_filesystem
