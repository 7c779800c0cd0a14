#include "source/fileimport/KmzFilmLoopExporter.h"

#include "Shared1/filesystem/Directories.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/filesystem/TempDirectory.h"

KmzFilmLoopExporter::KmzFilmLoopExporter() {
    zyl_filesystem::CurrentDirectoryCString(m_path);
    m_path += "yvd.kmz";
}

std::string KmzFilmLoopExporter::GetFolder() const {
    return zyl_filesystem::PathFromFilename(m_path, zyl_filesystem::PATH_SEP_KEEP);
}

std::string KmzFilmLoopExporter::GetFileName() const {
    return zyl_filesystem::FilenameFromPath(m_path);
}

std::string KmzFilmLoopExporter::GetTilePrefix() const {
    std::string folder;
    return zyl_filesystem::TempDirectory(folder) ? folder : GetFolder();
}

std::shared_ptr<KmzFilmLoopExporter> &kmzGetFilmLoopExporter() {
    static std::shared_ptr<KmzFilmLoopExporter> exporter = std::make_shared<KmzFilmLoopExporter>();
    return exporter;
}
