#pragma once

#include <cstdint>
#include <memory>

namespace zyl {
class KmlElement;
}

namespace zyl::kmz {

// Writes a KMZ archive: the images and files the callers add, then the KML
// document "doc.kml" (lines ending in CR LF) built through Document(). Copies
// share one export; the archive is completed when the last copy goes.
// Archive failures are noted on the error stack.
class Export {
  public:
    // a_tempFolder ends with its separator; the export's temporary files
    // are made there under names of their own.
    Export(const char *a_name, const char *a_archivePath, const char *a_tempFolder);

    // 1: image overlays carry the altitude as absolute; anything else: none.
    void SetAltitudeMode(const std::int32_t &a_mode);
    void SetAltitude(const double &a_altitude);
    // Elements written under it stand directly inside Document.
    KmlElement &Document();
    // Adds the file on disk under the entry name; the file stays.
    void AddFile(const char *a_entryName, const char *a_path);
    // Drops the archive at once; later entries and the document go nowhere.
    void CloseArchive();
    // False once the archive could not be made or an entry or the document
    // could not be written to its file or the archive.
    bool Succeeded() const;

    struct Impl;
    Impl &GetImpl() { return *m_impl; }

  private:
    std::shared_ptr<Impl> m_impl;
};

} // namespace zyl::kmz
