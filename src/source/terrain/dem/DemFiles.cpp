#include "source/terrain/dem/DemFiles.h"

#include "Shared1/filesystem/NativePath.h"
#include "shared/general/gen_messages.h"

#include <sys/stat.h>

DemFile dmiOpenFile(const std::string &a_path, const char *a_mode) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(a_path, native))
        return {};
    return DemFile(std::fopen(native.c_str(), a_mode));
}

std::int64_t dmiFileSize(std::FILE *a_file) {
    struct stat status {};
    if (fstat(fileno(a_file), &status) != 0)
        return -1;
    return status.st_size;
}

void dmiShowMessage(int a_kind, const std::string &a_text) {
    if (const auto &show = gnGetMessageHooks().showMessage)
        show(a_kind, a_text);
}

std::string dmiReplaceExtension(const std::string &a_path, const char *a_extension) {
    const std::size_t dot = a_path.find_last_of('.');
    const std::size_t separator = a_path.find_last_of("/\\");
    const bool hasExtension =
        dot != std::string::npos && (separator == std::string::npos || dot > separator);
    return (hasExtension ? a_path.substr(0, dot) : a_path) + a_extension;
}
