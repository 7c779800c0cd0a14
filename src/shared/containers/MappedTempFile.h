#pragma once

#include <cstdint>
#include <string>

namespace zyl {

// A temporary file of the process's private temporary folder, created
// exclusively under a new name and mapped read-write into memory; releasing
// it unmaps, closes and removes the file. Move-only.
class MappedTempFile {
  public:
    MappedTempFile() = default;
    ~MappedTempFile() { Release(); }
    MappedTempFile(const MappedTempFile &) = delete;
    MappedTempFile &operator=(const MappedTempFile &) = delete;
    MappedTempFile(MappedTempFile &&other) noexcept;
    MappedTempFile &operator=(MappedTempFile &&other) noexcept;

    // Releases what is held, then makes a file of at least 1000 bytes and
    // maps `bytes` of it (the whole file when bytes is 0). Throws
    // zyl::CustomMessageException and holds nothing when a step fails.
    void Create(std::uint64_t bytes);
    void Release();

    void *Data() const { return m_view; }
    // Empty while nothing is held.
    const std::string &Path() const { return m_path; }

  private:
    std::string m_path;
    int m_descriptor = -1;
    void *m_view = nullptr;
    std::uint64_t m_viewBytes = 0;
};

} // namespace zyl
