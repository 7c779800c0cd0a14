#include "Shared1/kmz/KmzExport.h"

#include "Shared1/dataio/TempFileNames.h"
#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/kmz/KmzExportImpl.h"

#include <filesystem>

namespace zyl::kmz {

Export::Impl::Impl(const char *a_name, const char *a_archivePath, const char *a_tempFolder)
    : name(a_name ? a_name : ""), tempFolder(a_tempFolder ? a_tempFolder : "") {
    const std::string documentPath = TempPath(".kml");
    document = std::make_unique<KmlElement>(
        tempFolder, std::filesystem::path(documentPath).filename().string(), false, "\r\n", true);
    archive = std::make_unique<zyl_zip::ZipWriter>();
    if (!archive->Open(a_archivePath ? a_archivePath : "")) {
        archive.reset();
        succeeded = false;
    }
}

Export::Impl::~Impl() {
    const std::string documentPath = document->Close();
    if (!document->AllWritten()) {
        succeeded = false;
        zyl::ErrorStack::Instance().AddError(
            ("Cannot write the KML document " + documentPath).c_str());
    } else if (archive) {
        AddToArchive("doc.kml", documentPath);
    }
    if (archive)
        archive->Close();
    std::error_code ignored;
    std::filesystem::remove(documentPath, ignored);
}

std::string Export::Impl::TempPath(const std::string &a_suffix) const {
    std::string path;
    daGetTempFileName(nullptr, path, tempFolder.c_str());
    return path + "_kmz" + a_suffix;
}

void Export::Impl::AddToArchive(const std::string &a_entryName, const std::string &a_path) {
    if (archive && !archive->AddFile(a_path, a_entryName))
        succeeded = false;
}

Export::Export(const char *a_name, const char *a_archivePath, const char *a_tempFolder)
    : m_impl(std::make_shared<Impl>(a_name, a_archivePath, a_tempFolder)) {}

void Export::SetAltitudeMode(const std::int32_t &a_mode) { m_impl->altitudeMode = a_mode; }

void Export::SetAltitude(const double &a_altitude) { m_impl->altitude = a_altitude; }

KmlElement &Export::Document() { return *m_impl->document; }

void Export::AddFile(const char *a_entryName, const char *a_path) {
    m_impl->AddToArchive(a_entryName ? a_entryName : "", a_path ? a_path : "");
}

void Export::CloseArchive() {
    if (m_impl->archive && !m_impl->archive->Close())
        m_impl->succeeded = false;
    m_impl->archive.reset();
}

bool Export::Succeeded() const { return m_impl->succeeded; }

} // namespace zyl::kmz
