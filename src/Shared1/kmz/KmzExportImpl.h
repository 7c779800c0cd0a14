#pragma once

#include "Shared1/kmz/KmzExport.h"
#include "Shared1/util/KmlElement.h"
#include "Shared1/zip/ZipWriter.h"

#include <memory>
#include <string>

namespace zyl::kmz {

struct Export::Impl {
    Impl(const char *a_name, const char *a_archivePath, const char *a_tempFolder);
    // Completes the document and the archive.
    ~Impl();
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;

    // A new temporary path in the folder, ending with the suffix.
    std::string TempPath(const std::string &a_suffix) const;
    void AddToArchive(const std::string &a_entryName, const std::string &a_path);

    std::string name;
    std::string tempFolder;
    std::unique_ptr<KmlElement> document;
    std::int32_t overlayCount = 0;
    std::int32_t lineCount = 0;
    std::int32_t polygonCount = 0;
    std::unique_ptr<zyl_zip::ZipWriter> archive;
    std::int32_t altitudeMode = 0;
    double altitude = 10000.0;
    bool succeeded = true;
};

} // namespace zyl::kmz
