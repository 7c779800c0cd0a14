#pragma once

#include "Shared1/filesystem/AtomicFileWrite.h"

#include <string>

namespace zyl_zip {

// Writes a ZIP archive one file at a time, entries deflated in the order
// they are added. The archive is written aside and takes the place of any
// archive of its name only when it is complete, so a failed write (a full
// disk) leaves the old one as it was. Failures are noted on the error stack.
class ZipWriter {
  public:
    ZipWriter() = default;
    // Completes an archive still open.
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Creates (or replaces) the archive; false when it cannot be made.
    bool Open(const std::string &archivePath);
    bool IsOpen() const { return m_archive != nullptr; }
    // Adds the file on disk under the entry name (either separator). False
    // for an unreadable file, a failed write and a name that could leave the
    // folder it is unpacked into (a ".." part or a leading root); a failure
    // once the entry is begun spoils the whole archive.
    bool AddFile(const std::string &path, const std::string &entryName);
    // Writes the central directory and puts the archive in place; false,
    // with nothing changed on disk, when that or any earlier write failed.
    bool Close();

  private:
    bool WriteFailed(const std::string &text);

    void *m_archive = nullptr;
    std::string m_path;
    zyl_filesystem::AtomicFileWrite m_file;
    bool m_writeFailed = false;
};

} // namespace zyl_zip
