#include "Shared1/mfc/controls/RecentFileListZyl.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/settings/Profile.h"

#include <algorithm>
#include <fstream>

namespace zyl {

namespace {
constexpr const char *kRecentSection = "Recent";

std::string Key(int index) { return "File" + std::to_string(index + 1); }

bool Readable(const std::string &path) {
    std::filesystem::path native;
    return zyl_filesystem::NativePath(path, native) && std::ifstream(native).good();
}
} // namespace

CRecentFileListZyl::CRecentFileListZyl() : m_entries(kSize) {}

void CRecentFileListZyl::ReadList() {
    for (int i = 0; i < kSize; ++i)
        m_entries[static_cast<std::size_t>(i)] =
            settings::GetProfileString(kRecentSection, Key(i), "");
}

void CRecentFileListZyl::WriteList() const {
    for (int i = 0; i < kSize; ++i)
        settings::WriteProfileString(kRecentSection, Key(i),
                                     m_entries[static_cast<std::size_t>(i)]);
}

void CRecentFileListZyl::Add(const std::string &path) {
    auto found = std::find(m_entries.begin(), m_entries.end(), path);
    if (found == m_entries.end())
        found = m_entries.end() - 1;
    std::rotate(m_entries.begin(), found, found + 1);
    m_entries.front() = path;
    for (auto i = static_cast<std::size_t>(std::clamp(m_displayCount, 0, kSize));
         i < m_entries.size(); ++i)
        m_entries[i].clear();
}

bool CRecentFileListZyl::GetDisplayName(int index, std::string &name) const {
    if (index < 0 || index >= kSize || m_entries[static_cast<std::size_t>(index)].empty())
        return false;
    name = m_entries[static_cast<std::size_t>(index)];
    return true;
}

int CRecentFileListZyl::RemoveMissing() {
    int kept = 0;
    for (int i = 0; i < std::min(m_displayCount, kSize);) {
        auto &entry = m_entries[static_cast<std::size_t>(i)];
        if (!entry.empty() && !Readable(entry)) {
            m_entries.erase(m_entries.begin() + i);
            m_entries.emplace_back();
            continue;
        }
        if (!entry.empty())
            ++kept;
        ++i;
    }
    return kept;
}

std::vector<std::string> CRecentFileListZyl::Collect() const {
    std::vector<std::string> paths;
    for (const auto &entry : m_entries)
        if (!entry.empty())
            paths.push_back(entry);
    return paths;
}

} // namespace zyl
