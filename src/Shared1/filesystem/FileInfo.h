#pragma once

#include "Shared1/filesystem/PathParts.h"

#include <string>

namespace zyl_filesystem {

// The four parts of one path text, kept as a plain value.
class FileInfo {
  public:
    FileInfo() = default;
    FileInfo(const char *path, int mode);

    void Set(const char *path, int mode);

    const std::string &Basename() const { return m_basename; }
    const std::string &Extension() const { return m_extension; }
    const std::string &Filename() const { return m_filename; }
    const std::string &Path() const { return m_path; }

    bool HasBasename() const { return !m_basename.empty(); }
    bool HasExtension() const { return !m_extension.empty(); }
    bool HasFilename() const { return !m_filename.empty(); }
    bool HasPath() const { return !m_path.empty(); }

    std::string FullPath() const { return m_path + m_filename; }

  private:
    std::string m_basename;
    std::string m_extension;
    std::string m_filename;
    std::string m_path;
};

} // namespace zyl_filesystem
