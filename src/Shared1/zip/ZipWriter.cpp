#include "Shared1/zip/ZipWriter.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/zip/ArchiveFiles.h"
#include "Shared1/zip/ArchiveReader.h"

#include <minizip/zip.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace zyl_zip {

namespace {

constexpr std::uint64_t kZip64Threshold = 0xFFFFFFFFULL;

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

bool Note(const std::string &text) {
    zyl::ErrorStack::Instance().AddError(text.c_str());
    return false;
}

} // namespace

ZipWriter::~ZipWriter() { Close(); }

bool ZipWriter::Open(const std::string &archivePath) {
    Close();
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(archivePath, native))
        return Note("Cannot create the archive " + archivePath);
    m_path = archivePath;
    m_writeFailed = false;
    std::FILE *file = m_file.Open(native);
    if (!file)
        return Note("Cannot create the archive " + archivePath);
    zlib_filefunc64_def files = BorrowedStreamFiles(file);
    m_archive = zipOpen2_64(native.c_str(), APPEND_STATUS_CREATE, nullptr, &files);
    if (!m_archive) {
        m_file.Abandon();
        return Note("Cannot create the archive " + archivePath);
    }
    return true;
}

bool ZipWriter::WriteFailed(const std::string &text) {
    m_writeFailed = true;
    return Note(text);
}

bool ZipWriter::AddFile(const std::string &path, const std::string &entryName) {
    if (!m_archive)
        return false;
    std::string name = entryName;
    for (char &c : name)
        if (c == '\\')
            c = '/';
    std::vector<std::string> parts;
    if (!SafeNameParts(name, parts) || parts.empty())
        return Note("Refused the archive entry name " + entryName);
    std::filesystem::path native;
    struct stat status {};
    if (!zyl_filesystem::NativePath(path, native) || ::stat(native.c_str(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return Note("Cannot read " + path + " for the archive " + m_path);
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return Note("Cannot read " + path + " for the archive " + m_path);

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
    if (zipOpenNewFileInZip64(m_archive, name.c_str(), &info, extra.data(), extra.size(),
                              extra.data(), extra.size(), nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, zip64) != ZIP_OK)
        return WriteFailed("Cannot add " + name + " to the archive " + m_path);
    std::vector<char> block(1 << 16);
    bool written = true;
    while (written && in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto count = static_cast<unsigned>(in.gcount());
        written = count == 0 || zipWriteInFileInZip(m_archive, block.data(), count) == ZIP_OK;
    }
    // An entry cut short by a read error would pass for the whole file.
    written = zipCloseFileInZip(m_archive) == ZIP_OK && written && !in.bad();
    return written ? true : WriteFailed("Cannot add " + name + " to the archive " + m_path);
}

bool ZipWriter::Close() {
    if (!m_archive)
        return true;
    const bool closed = zipClose(m_archive, nullptr) == ZIP_OK;
    m_archive = nullptr;
    if (!closed || m_writeFailed) {
        m_file.Abandon();
        return Note("Cannot complete the archive " + m_path);
    }
    return m_file.Commit() ? true : Note("Cannot complete the archive " + m_path);
}

} // namespace zyl_zip
