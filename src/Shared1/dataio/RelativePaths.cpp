#include "Shared1/dataio/RelativePaths.h"

#include "Shared1/filesystem/PathParts.h"

#include <cstring>
#include <string_view>

namespace {

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] >= 'a' && a[i] <= 'z' ? a[i] - 32 : a[i]) !=
            (b[i] >= 'a' && b[i] <= 'z' ? b[i] - 32 : b[i]))
            return false;
    return true;
}

std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> parts;
    if (path.empty())
        return parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || IsPathSeparator(path[i])) {
            parts.emplace_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

void RemoveTrailingSeparator(std::string &text) {
    if (!text.empty() && IsPathSeparator(text.back()))
        text.pop_back();
}

// The server of a UNC path ("\\server\..."), and the text after it and its
// separator; an empty server for any other path.
std::string TakeServer(std::string &path) {
    if (path.size() < 2 || path[0] != '\\' || path[1] != '\\')
        return {};
    const std::size_t end = path.find('\\', 2);
    std::string server = path.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    path.erase(0, end == std::string::npos ? path.size() : end + 1);
    return server;
}

bool IsUnc(const std::string &path) {
    return path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
}

std::string ComputeRelative(std::string base, const std::string &full) {
    // A UNC path keeps its server as its first component.
    std::string baseServer;
    if (IsUnc(base)) {
        base.erase(0, 2);
        baseServer = base.substr(0, base.find('\\'));
    }
    std::string path = full;
    if (IsUnc(path)) {
        path.erase(0, 2);
        if (path.substr(0, path.find('\\')) != baseServer)
            return full;
    }
    const std::string name = zyl_filesystem::FilenameFromPath(path);
    std::string folder = zyl_filesystem::PathFromFilename(path, zyl_filesystem::PATH_SEP_KEEP);
    RemoveTrailingSeparator(base);
    RemoveTrailingSeparator(folder);
    const std::vector<std::string> b = Split(base);
    const std::vector<std::string> f = Split(folder);
    if (!b.empty() && !f.empty() && SameIgnoringCase(b[0], f[0])) {
        std::size_t i = 1;
        while (i < b.size() && i < f.size() && SameIgnoringCase(b[i], f[i]))
            ++i;
        std::string result;
        for (std::size_t k = i; k < b.size(); ++k)
            result += "..\\";
        for (std::size_t k = i; k < f.size(); ++k)
            result += f[k] + "\\";
        return result + name;
    }
    return folder.empty() ? name : folder + "\\" + name;
}

// The resolved path, and whether it stays within the base folder.
std::pair<std::string, bool> Resolve(std::string base, const std::string &relative) {
    const std::string server = TakeServer(base);
    if (relative.size() >= 2 && relative[0] == '\\' && relative[1] == '\\')
        return {relative, true};
    if (!relative.empty() && relative[0] == '/')
        return {relative, true}; // a full path of this system
    const std::string name = zyl_filesystem::FilenameFromPath(relative);
    std::string folder = zyl_filesystem::PathFromFilename(relative, zyl_filesystem::PATH_SEP_KEEP);
    while (folder.size() >= 2 && folder[0] == '.' && IsPathSeparator(folder[1]))
        folder.erase(0, 2);
    RemoveTrailingSeparator(base);
    RemoveTrailingSeparator(folder);
    if (!folder.empty() && folder[0] == '.' && (folder.size() == 1 || folder[1] != '.'))
        folder.erase(0, 1);
    else if (folder.size() >= 2 && folder[1] == ':')
        return {relative, true}; // a drive: already full

    std::vector<std::string> parts = Split(base);
    const std::size_t baseDepth = parts.size();
    bool inside = true;
    for (const std::string &part : Split(folder)) {
        if (part == "." || part.empty())
            continue;
        if (part == "..") {
            if (parts.size() <= baseDepth)
                inside = false;
            // Never above the drive, share or root: the base's first component.
            if (parts.size() > 1)
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string result = server.empty() ? std::string() : "\\\\" + server + "\\";
    for (const std::string &part : parts)
        result += part + "\\";
    return {result + name, inside};
}

} // namespace

void daComputeRelativePath(const char *base, CString &path) {
    path = ComputeRelative(base ? base : "", path.ToStdString());
}

void daComputeRelativePath(const std::string &base, std::string &path) {
    path = ComputeRelative(base, path);
}

bool daResolveRelativePath(const char *base, CString &path) {
    auto [resolved, inside] = Resolve(base ? base : "", path.ToStdString());
    path = resolved;
    return inside;
}

bool daResolveRelativePath(const std::string &base, std::string &path) {
    auto [resolved, inside] = Resolve(base, path);
    path = resolved;
    return inside;
}

void daiSplitPath(CString path, std::vector<CString> &parts) {
    for (const std::string &part : Split(path.View()))
        parts.emplace_back(part);
}

namespace {

// Where the extension's dot stands, or npos.
std::size_t ExtensionDot(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t separator = path.find_last_of("\\/");
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator))
        return std::string_view::npos;
    return dot;
}

} // namespace

void daRemoveExtension(CString &path) {
    const std::size_t dot = ExtensionDot(path.View());
    if (dot != std::string_view::npos)
        path = path.View().substr(0, dot);
}

void daRemoveExtensionChars(char *path) {
    const std::size_t dot = ExtensionDot(path);
    if (dot != std::string_view::npos)
        path[dot] = '\0';
}
