#include "Shared1/filesystem/GetSubfolders.h"

#include <QString>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

std::string ToUtf8(const std::wstring &a_text) {
    return QString::fromStdWString(a_text).toStdString();
}

std::wstring FromUtf8(const std::string &a_text) {
    return QString::fromStdString(a_text).toStdWString();
}

// a_ancestors: the canonical folders from the top of the listing down to
// a_folder.
void ListSubfolders(const fs::path &a_folder, std::vector<std::wstring> &a_folders,
                    bool a_recursive, std::set<fs::path> &a_ancestors) {
    for (const fs::directory_entry &entry : fs::directory_iterator(a_folder)) {
        std::error_code error;
        if (!fs::is_directory(entry.path(), error))
            continue;
        a_folders.push_back(FromUtf8(entry.path().string()));
        if (!a_recursive)
            continue;
        const fs::path canonical = fs::canonical(entry.path(), error);
        if (error || a_ancestors.count(canonical))
            continue; // a link back onto the path
        a_ancestors.insert(canonical);
        ListSubfolders(entry.path(), a_folders, a_recursive, a_ancestors);
        a_ancestors.erase(canonical);
    }
}

} // namespace

void GetSubfolders(const std::wstring &a_folder, std::vector<std::wstring> &a_folders,
                   bool a_recursive) {
    const fs::path folder(ToUtf8(a_folder));
    std::error_code error;
    if (!fs::exists(folder, error) || error)
        return;
    std::set<fs::path> ancestors;
    const fs::path canonical = fs::canonical(folder, error);
    if (!error)
        ancestors.insert(canonical);
    ListSubfolders(folder, a_folders, a_recursive, ancestors);
}
