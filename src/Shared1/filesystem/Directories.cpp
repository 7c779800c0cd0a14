#include "Shared1/filesystem/Directories.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zyl_filesystem {

bool FileExists(std::string path) {
    struct stat status;
    return !path.empty() && stat(path.c_str(), &status) == 0;
}

int CurrentDirectory(std::string &directory) {
    std::vector<char> buffer(PATH_MAX + 1);
    if (!getcwd(buffer.data(), buffer.size()))
        return 1;
    directory = buffer.data();
    if (directory.empty() || directory.back() != '/')
        directory += '/';
    return 0;
}

int CurrentDirectoryCString(std::string &directory) {
    std::string current;
    const int result = CurrentDirectory(current);
    directory = current;
    return result;
}

int CurrentDirectoryChars(char *buffer, std::size_t size) {
    if (!buffer || size == 0)
        return 1;
    std::string current;
    if (CurrentDirectory(current) != 0 || current.size() >= size) {
        buffer[0] = '\0';
        return 1;
    }
    std::memcpy(buffer, current.c_str(), current.size() + 1);
    return 0;
}

int SetCurrentDirectory(const char *path) { return path && chdir(path) == 0 ? 0 : 1; }

std::string ProgramFilePath() {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return "";
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string ProgramDirectory() {
    const std::string path = ProgramFilePath();
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

unsigned ModuleFileName(std::string &path, unsigned length, void *module) {
    std::string name;
    if (!module) {
        name = ProgramFilePath();
    } else {
        link_map *map = nullptr;
        if (dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
            name = map->l_name;
    }
    if (name.empty() || length == 0)
        return 0;
    path = name.substr(0, length);
    return static_cast<unsigned>(path.size());
}

int MakeDirectory(const char *path) {
    if (!path)
        return EINVAL;
    if (mkdir(path, 0777) == 0)
        return 0;
    switch (errno) {
    case EEXIST:
        return 1;
    case EACCES:
        return 2;
    case ENOSPC:
        return 3;
    case ENOENT:
        return 4;
    default:
        return errno;
    }
}

} // namespace zyl_filesystem
