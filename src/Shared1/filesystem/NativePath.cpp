#include "Shared1/filesystem/NativePath.h"

#include <algorithm>
#include <system_error>

namespace zyl_filesystem {
namespace {

DriveMapping &InstalledMapping() {
    static DriveMapping mapping;
    return mapping;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(const std::string &a, const std::string &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

// Splits off a drive letter or a share; root is empty for an ordinary path.
void SplitRoot(const std::string &path, std::string &root, std::string &rest) {
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':') {
        root = {static_cast<char>(path[0] >= 'a' ? path[0] - 'a' + 'A' : path[0]), ':'};
        rest = path.substr(2);
        return;
    }
    if (path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2])) {
        // \\server\share\rest
        auto end = std::find_if(path.begin() + 2, path.end(), IsSeparator);
        if (end != path.end())
            end = std::find_if(end + 1, path.end(), IsSeparator);
        root = "\\\\" + std::string(path.begin() + 2, end);
        std::replace(root.begin(), root.end(), '/', '\\');
        rest = std::string(end, path.end());
        return;
    }
    root.clear();
    rest = path;
}

// The entry of folder whose name equals name without regard to case, when
// exactly one does.
std::optional<std::string> FindNoCase(const std::filesystem::path &folder,
                                      const std::string &name) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    std::optional<std::string> found;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string entry = entries->path().filename().string();
        if (EqualNoCase(entry, name)) {
            if (found)
                return std::nullopt;
            found = entry;
        }
    }
    return found;
}

std::filesystem::path ResolveCase(const std::filesystem::path &path) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return path;
    std::filesystem::path resolved = path.root_path();
    bool lost = false;
    for (const auto &part : path.relative_path()) {
        const std::string name = part.string();
        std::filesystem::path next = resolved / part;
        if (!lost && name != "." && name != ".." &&
            !std::filesystem::exists(std::filesystem::symlink_status(next, error))) {
            if (auto match = FindNoCase(resolved, name))
                next = resolved / *match;
            else
                lost = true; // the rest does not exist: keep it as written
        }
        resolved = std::move(next);
    }
    return resolved;
}

} // namespace

void SetDriveMapping(DriveMapping mapping) { InstalledMapping() = std::move(mapping); }

bool NativePath(const std::string &path, std::filesystem::path &native, std::string *problem) {
    std::string root, rest;
    SplitRoot(path, root, rest);
    std::replace(rest.begin(), rest.end(), '\\', '/');

    std::filesystem::path converted;
    if (root.empty()) {
        converted = rest;
    } else {
        std::optional<std::string> folder;
        if (InstalledMapping())
            folder = InstalledMapping()(root);
        if (!folder) {
            if (problem)
                *problem = "No folder on this machine is set for \"" + root + "\" in the path \"" +
                           path + "\".";
            return false;
        }
        while (!rest.empty() && rest.front() == '/')
            rest.erase(0, 1);
        converted = std::filesystem::path(*folder) / rest;
    }
    native = ResolveCase(converted);
    return true;
}

} // namespace zyl_filesystem
