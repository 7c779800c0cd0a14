#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace zyl_filesystem {

// Rewrites a file so that readers see either the old file or the whole new
// one, never a part: the text goes to a new file in the same folder, which
// is flushed to the disk and then renamed over the target. A target that is
// a symbolic link is rewritten where the link leads; the link stays.
class AtomicFileWrite {
  public:
    AtomicFileWrite() = default;
    // An open write that is neither committed nor abandoned is abandoned.
    ~AtomicFileWrite();
    AtomicFileWrite(const AtomicFileWrite &) = delete;
    AtomicFileWrite &operator=(const AtomicFileWrite &) = delete;

    // Starts a write of the file; the returned stream is the new file's, null
    // when it cannot be created (errno tells why). An earlier open write is
    // abandoned first.
    std::FILE *Open(const std::filesystem::path &requested);
    std::FILE *File() const { return m_file; }

    // Flushes, syncs and renames the new file over the target. False, with
    // the target as it was, when any write failed.
    bool Commit();
    // Drops the new file; the target stays as it was.
    void Abandon();

  private:
    std::FILE *m_file = nullptr;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
};

} // namespace zyl_filesystem
