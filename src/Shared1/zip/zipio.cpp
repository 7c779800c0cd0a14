#include "Shared1/zip/zipio.h"

#include "Shared1/dataio/SmallFile.h"
#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/zip/ArchiveReader.h"

#include <minizip/zip.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>

namespace zyl_zip {

namespace {

constexpr std::uint64_t kZip64Threshold = 0xFFFFFFFFULL;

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

// The little-endian "UT" block with the modification time alone.
std::array<unsigned char, 9> ExtendedTimestamp(std::int64_t modified) {
    const auto seconds = static_cast<std::uint32_t>(static_cast<std::int32_t>(modified));
    return {'U',
            'T',
            5,
            0,
            1,
            static_cast<unsigned char>(seconds),
            static_cast<unsigned char>(seconds >> 8),
            static_cast<unsigned char>(seconds >> 16),
            static_cast<unsigned char>(seconds >> 24)};
}

void AddFile(zipFile archive, const std::string &path, std::string entryName) {
    for (char &c : entryName)
        if (c == '\\')
            c = '/';
    entryName.erase(0, entryName.find_first_not_of('/'));
    if (entryName.empty())
        return;
    const std::string native = Native(path);
    struct stat status {};
    if (native.empty() || ::stat(native.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return;

    zip_fileinfo info{};
    std::tm local{};
    const time_t modified = status.st_mtime;
    localtime_r(&modified, &local);
    info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
    info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    info.external_fa =
        ATTRIBUTE_ARCHIVE | ((status.st_mode & S_IWUSR) ? 0u : std::uint32_t(ATTRIBUTE_READONLY));
    const auto extra = ExtendedTimestamp(status.st_mtime);
    const int zip64 = static_cast<std::uint64_t>(status.st_size) >= kZip64Threshold ? 1 : 0;
    if (zipOpenNewFileInZip64(archive, entryName.c_str(), &info, extra.data(), extra.size(),
                              extra.data(), extra.size(), nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, zip64) != ZIP_OK)
        return;
    std::vector<char> block(1 << 16);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto count = static_cast<unsigned>(in.gcount());
        if (count > 0 && zipWriteInFileInZip(archive, block.data(), count) != ZIP_OK)
            break;
    }
    zipCloseFileInZip(archive);
}

// Entry names are given by `entryName` for each file.
template <typename EntryName>
void WriteArchive(const std::string &archivePath, const std::vector<std::string> &files,
                  EntryName entryName) {
    if (files.empty())
        return;
    const std::string native = Native(archivePath);
    if (native.empty())
        return;
    zipFile archive = zipOpen64(native.c_str(), APPEND_STATUS_CREATE);
    if (!archive)
        return;
    for (const std::string &file : files)
        AddFile(archive, file, entryName(file));
    zipClose(archive, nullptr);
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
        if (!GetSafeEntry(reader, index, entry))
            continue;
        const bool directory = (entry.attributes & ATTRIBUTE_DIRECTORY) != 0;
        std::string bare = directory ? std::string() : zyl_filesystem::FilenameFromPath(entry.name);
        if (!directory && written.count(bare)) {
            const std::string renamed = UnusedName(bare, written);
            const std::string note = "The archive " + archive + " holds more than one file named " +
                                     bare + "; the later one was saved as " + renamed + ".";
            zyl::ErrorStack::Instance().AddError(note.c_str());
            bare = renamed;
        }
        if (reader.ExtractEntry(index, bare) != ARCHIVE_OK)
            continue;
        if (!directory)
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

void ZipFiles(const std::string &name, const std::string &folder,
              const std::vector<std::string> &files) {
    WriteArchive(folder + "\\" + name + ".zip", files,
                 [](const std::string &file) { return zyl_filesystem::FilenameFromPath(file); });
}

void ZipFiles(const char *name, const char *folder, const std::vector<CString> &files) {
    std::vector<std::string> paths;
    for (const CString &file : files)
        paths.push_back(file.ToStdString());
    ZipFiles(std::string(name ? name : ""), std::string(folder ? folder : ""), paths);
}

void ZipFilesRelative(const std::string &archive, const std::string &base,
                      const std::vector<std::string> &files) {
    WriteArchive(archive, files, [&base](const std::string &file) {
        return file.compare(0, base.size(), base) == 0 ? file.substr(base.size()) : file;
    });
}

} // namespace zyl_zip
