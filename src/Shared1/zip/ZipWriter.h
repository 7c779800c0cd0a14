#pragma once

#include <string>

namespace zyl_zip {

// Writes a ZIP archive one file at a time, entries deflated in the order
// they are added. Failures are noted on the error stack.
class ZipWriter {
  public:
    ZipWriter() = default;
    // Closes an archive still open.
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Creates (or replaces) the archive; false when it cannot be made.
    bool Open(const std::string &archivePath);
    bool IsOpen() const { return m_archive != nullptr; }
    // Adds the file on disk under the entry name (either separator). False
    // for an unreadable file, a failed write and a name that could leave the
    // folder it is unpacked into (a ".." part or a leading root).
    bool AddFile(const std::string &path, const std::string &entryName);
    // Writes the central directory; false when that failed.
    bool Close();

  private:
    void *m_archive = nullptr;
    std::string m_path;
};

} // namespace zyl_zip
