#include "Shared1/filesystem/FileInfo.h"

namespace zyl_filesystem {

FileInfo::FileInfo(const char *path, int mode) { Set(path, mode); }

void FileInfo::Set(const char *path, int mode) {
    const std::string text = path ? path : "";
    m_basename = BasenameFromPath(text);
    m_extension = zyl_filesystem::Extension(text);
    m_filename = FilenameFromPath(text);
    m_path = PathFromFilename(text, mode);
}

} // namespace zyl_filesystem
