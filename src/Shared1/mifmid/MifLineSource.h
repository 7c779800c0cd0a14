#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zyl {

// The lines of a file, read in large blocks. A line ends at LF or CR LF.
class MifLineSource {
  public:
    MifLineSource() = default;
    ~MifLineSource();
    MifLineSource(const MifLineSource &) = delete;
    MifLineSource &operator=(const MifLineSource &) = delete;

    bool Open(const std::filesystem::path &a_path);
    void Close();
    // The next line without its line end, valid until the next call; false
    // at the end of the file.
    bool Next(std::string_view &a_line);

  private:
    bool Refill();

    std::FILE *m_file = nullptr;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
    std::string m_longLine;
};

} // namespace zyl
