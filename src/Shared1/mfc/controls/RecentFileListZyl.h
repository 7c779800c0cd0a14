#pragma once

#include <string>
#include <vector>

namespace zyl {

// The recent files, kept in the profile section "Recent" as File1 to File16,
// newest first; at most the display count of them are kept.
class CRecentFileListZyl {
  public:
    static constexpr int kSize = 16;

    CRecentFileListZyl();

    void ReadList();
    void WriteList() const;
    // Puts the path at the top (moving it there when listed) and keeps the
    // display count of entries.
    void Add(const std::string &path);
    // The entry's full path; false for an empty entry.
    bool GetDisplayName(int index, std::string &name) const;
    // Drops the entries that cannot be opened for reading; answers how many remain.
    int RemoveMissing();
    // Every non-empty entry, in list order.
    std::vector<std::string> Collect() const;

    void SetDisplayCount(int count) { m_displayCount = count; }
    int GetDisplayCount() const { return m_displayCount; }

  private:
    std::vector<std::string> m_entries;
    int m_displayCount = 5;
};

} // namespace zyl
