#include "Shared1/zip/zipio.h"

#include "Shared1/dataio/SmallFile.h"
#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/zip/ArchiveReader.h"
#include "Shared1/zip/ZipWriter.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace zyl_zip {

namespace {

std::string Native(const std::string &path) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(path, native))
        return {};
    return native.string();
}

// A name not yet taken in this call: "name_2.ext", "name_3.ext", ...
std::string UnusedName(const std::string &name, const std::set<std::string> &taken) {
    const std::string extension = zyl_filesystem::Extension(name);
    const std::string stem = extension.empty() ? name : zyl_filesystem::RemoveExtension(name);
    for (int n = 2;; ++n) {
        std::string candidate = stem + "_" + std::to_string(n);
        if (!extension.empty())
            candidate += "." + extension;
        if (!taken.count(candidate))
            return candidate;
    }
}

// Entry names are given by `entryName` for each file.
template <typename EntryName>
bool WriteArchive(const std::string &archivePath, const std::vector<std::string> &files,
                  EntryName entryName) {
    if (files.empty())
        return true;
    ZipWriter archive;
    if (!archive.Open(archivePath))
        return false;
    for (const std::string &file : files)
        archive.AddFile(file, entryName(file));
    return archive.Close();
}

// The entry at the index, when it reads and its name may be extracted: not
// too long and never leading out of the target folder.
bool GetSafeEntry(ArchiveReader &reader, std::int32_t index, ArchiveEntry &entry) {
    std::vector<std::string> parts;
    return reader.GetEntry(index, entry) == ARCHIVE_OK && entry.name.size() < kMaxEntryName &&
           SafeNameParts(entry.name, parts);
}

// A damaged archive's end record may claim entries its central directory
// does not hold; only those it holds are read, and the difference is told.
void ReportClaimedCount(const std::string &archive, const ArchiveReader &reader) {
    if (reader.ClaimedCount() == reader.EntryCount())
        return;
    const std::string note =
        "The archive " + archive + " claims " + std::to_string(reader.ClaimedCount()) +
        " entries, but its central directory holds " + std::to_string(reader.EntryCount()) + ".";
    zyl::ErrorStack::Instance().AddError(note.c_str());
}

} // namespace

void UnzipFiles(const std::string &archive, const std::string &folder,
                std::vector<std::string> &files) {
    files.clear();
    zyl::SmallFile probe;
    const std::string nativeArchive = Native(archive);
    probe.Open(nativeArchive, "r");
    if (probe.IsClosed())
        return;
    probe.Close();
    auto handle = OpenArchive(nativeArchive, Native(folder));
    if (!handle)
        return;
    ArchiveReader &reader = *handle->reader;
    ReportClaimedCount(archive, reader);
    std::set<std::string> written;
    for (std::int32_t index = 0; index < reader.EntryCount(); ++index) {
        ArchiveEntry entry;
        // A flat extraction makes no folders, and lists files alone.
        if (!GetSafeEntry(reader, index, entry) || (entry.attributes & ATTRIBUTE_DIRECTORY))
            continue;
        std::string bare = zyl_filesystem::FilenameFromPath(entry.name);
        if (written.count(bare)) {
            const std::string renamed = UnusedName(bare, written);
            const std::string note = "The archive " + archive + " holds more than one file named " +
                                     bare + "; the later one was saved as " + renamed + ".";
            zyl::ErrorStack::Instance().AddError(note.c_str());
            bare = renamed;
        }
        if (reader.ExtractEntry(index, bare) != ARCHIVE_OK)
            continue;
        written.insert(bare);
        files.push_back(folder + bare);
    }
    CloseArchive(std::move(handle));
}

void UnzipFiles(const char *archive, const char *folder, std::vector<CString> &files) {
    std::vector<std::string> written;
    UnzipFiles(std::string(archive ? archive : ""), std::string(folder ? folder : ""), written);
    for (const std::string &file : written)
        files.emplace_back(file);
}

void UnzipFilesKeepingFolders(const std::string &archive, const std::string &folder,
                              std::vector<std::string> &files) {
    files.clear();
    const std::string nativeFolder = Native(folder);
    if (nativeFolder.empty())
        return;
    std::filesystem::create_directories(nativeFolder);
    auto handle = OpenArchive(Native(archive), nativeFolder);
    if (!handle)
        return;
    ArchiveReader &reader = *handle->reader;
    ReportClaimedCount(archive, reader);
    for (std::int32_t index = 0; index < reader.EntryCount(); ++index) {
        ArchiveEntry entry;
        if (!GetSafeEntry(reader, index, entry))
            continue;
        const std::string folderPart = zyl_filesystem::PathFromFilename(entry.name, 0);
        if (!folderPart.empty() && !EnsureFolder(nativeFolder, folderPart))
            continue;
        if (reader.ExtractEntry(index, entry.name) == ARCHIVE_OK)
            files.push_back(entry.name);
    }
    CloseArchive(std::move(handle));
}

bool ZipFiles(const std::string &name, const std::string &folder,
              const std::vector<std::string> &files) {
    return WriteArchive(folder + "\\" + name + ".zip", files, [](const std::string &file) {
        return zyl_filesystem::FilenameFromPath(file);
    });
}

bool ZipFiles(const char *name, const char *folder, const std::vector<CString> &files) {
    std::vector<std::string> paths;
    for (const CString &file : files)
        paths.push_back(file.ToStdString());
    return ZipFiles(std::string(name ? name : ""), std::string(folder ? folder : ""), paths);
}

bool ZipFilesRelative(const std::string &archive, const std::string &base,
                      const std::vector<std::string> &files) {
    return WriteArchive(archive, files, [&base](const std::string &file) {
        std::string name =
            file.compare(0, base.size(), base) == 0 ? file.substr(base.size()) : file;
        name.erase(0, name.find_first_not_of("/\\"));
        return name;
    });
}

} // namespace zyl_zip
