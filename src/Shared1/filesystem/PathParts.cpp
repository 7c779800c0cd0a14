#include "Shared1/filesystem/PathParts.h"

#include <algorithm>

namespace zyl_filesystem {

std::string FilenameFromPath(const std::string &path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string BasenameFromPath(const std::string &path) {
    const std::string name = FilenameFromPath(path);
    return name.substr(0, name.rfind('.'));
}

std::string Extension(const std::string &path) {
    const std::string name = FilenameFromPath(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string PathFromFilename(const std::string &path, int mode) {
    std::string copy = path;
    std::string::size_type separator;
    switch (mode) {
    case PATH_SEP_KEEP:
        separator = copy.find_last_of("\\/");
        break;
    case PATH_SEP_BACKSLASH:
        std::replace(copy.begin(), copy.end(), '/', '\\');
        separator = copy.rfind('\\');
        break;
    case PATH_SEP_SLASH:
        std::replace(copy.begin(), copy.end(), '\\', '/');
        separator = copy.rfind('/');
        break;
    default:
        return {};
    }
    return separator == std::string::npos ? std::string() : copy.substr(0, separator + 1);
}

std::string RemoveExtension(const std::string &path) {
    return PathFromFilename(path, PATH_SEP_KEEP) + BasenameFromPath(path);
}

bool IsBelow(std::string candidate, std::string folder) {
    candidate = PathFromFilename(candidate, PATH_SEP_KEEP);
    folder = PathFromFilename(folder, PATH_SEP_KEEP);
    if (candidate.size() <= folder.size())
        return false;
    // A prefix test: "C:\temp\" found further inside "D:\old\C:\temp\x\" does
    // not make the latter lie below it.
    return candidate.compare(0, folder.size(), folder) == 0;
}

} // namespace zyl_filesystem
