#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace zyl {

// Owns one C stream opened by path and remembers the file's length; the
// stream is closed on every way out of the holder's scope.
class SmallFile {
  public:
    SmallFile() = default;
    ~SmallFile() { Close(); }
    SmallFile(const SmallFile &) = delete;
    SmallFile &operator=(const SmallFile &) = delete;

    // Opens the file in a C library mode ("r", "rb", ...), closing any file
    // held before; the size is measured and the stream left at its start.
    void Open(const std::string &path, const std::string &mode);
    void Open(const char *path, const char *mode);
    // The result of closing the held file; 0 when none was held.
    int Close();
    bool IsClosed() const { return m_file == nullptr; }
    FILE *File() const { return m_file; }
    // The length in bytes at opening; -1 without a file or when it couldn't be measured.
    std::int64_t Size() const { return m_size; }

  private:
    FILE *m_file = nullptr;
    std::int64_t m_size = -1;
};

} // namespace zyl
