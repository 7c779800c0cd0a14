#include "Shared1/zip/ArchiveReader.h"

#include "Shared1/zip/ArchiveFiles.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zyl_zip {

namespace {

constexpr std::size_t kBlockBytes = 16384;
constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ULL;
constexpr std::uint64_t kFileTimeStepsPerSecond = 10000000ULL;
// Below this size any expansion is accepted.
constexpr std::uint64_t kExpansionFloorBytes = std::uint64_t(1) << 20;

class FileDescriptor {
  public:
    explicit FileDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~FileDescriptor() { Reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor(FileDescriptor &&other) noexcept : m_descriptor(other.m_descriptor) {
        other.m_descriptor = -1;
    }
    FileDescriptor &operator=(FileDescriptor &&other) noexcept {
        Reset();
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
        return *this;
    }
    int Get() const { return m_descriptor; }
    bool Valid() const { return m_descriptor >= 0; }
    void Reset() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = -1;
    }

  private:
    int m_descriptor;
};

// The folder parts[0 .. count) below root, made where missing; invalid when a
// part is missing and can't be made, or isn't a folder of its own.
FileDescriptor OpenFolderBelow(const std::string &root, const std::vector<std::string> &parts,
                               std::size_t count) {
    FileDescriptor folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (std::size_t i = 0; i < count && folder.Valid(); ++i) {
        if (::mkdirat(folder.Get(), parts[i].c_str(), 0777) != 0 && errno != EEXIST)
            return FileDescriptor();
        folder = FileDescriptor(::openat(folder.Get(), parts[i].c_str(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return folder;
}

// A new file of a fresh hidden name in the folder, created exclusively;
// invalid when none can be made. The name is short, so that any entry name
// that fits the folder leaves room for it.
FileDescriptor CreatePartFile(int folder, std::string &name) {
    static thread_local std::mt19937 numbers{std::random_device{}()};
    std::uniform_int_distribution<int> letter(0, 25);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".unzip-";
        for (int i = 0; i < 8; ++i)
            name.push_back(static_cast<char>('a' + letter(numbers)));
        FileDescriptor file(::openat(folder, name.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.Valid() || errno != EEXIST)
            return file;
    }
    return FileDescriptor();
}

bool WriteAll(int descriptor, const char *data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::uint64_t UnixTimeToFileTime(std::int64_t seconds) {
    return static_cast<std::uint64_t>(seconds + static_cast<std::int64_t>(kSecondsFrom1601To1970)) *
           kFileTimeStepsPerSecond;
}

timespec FileTimeToTimespec(std::uint64_t fileTime) {
    timespec time{};
    time.tv_sec =
        static_cast<time_t>(static_cast<std::int64_t>(fileTime / kFileTimeStepsPerSecond) -
                            static_cast<std::int64_t>(kSecondsFrom1601To1970));
    time.tv_nsec = static_cast<long>(fileTime % kFileTimeStepsPerSecond) * 100;
    return time;
}

std::uint32_t ReadLittleEndian(const unsigned char *bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// The "UT" block of a local extra field, when there is one, sets the times
// it carries.
void ReadExtendedTimestamp(const std::vector<unsigned char> &extra, ArchiveEntry &entry) {
    std::size_t start = 0;
    while (start + 4 <= extra.size()) {
        const unsigned char *block = extra.data() + start;
        const std::size_t size = ReadLittleEndian(block + 2, 2);
        if (block[0] == 'U' && block[1] == 'T') {
            const std::size_t end = std::min(extra.size(), start + 4 + size);
            std::size_t at = start + 4;
            if (at >= end)
                return;
            const unsigned flags = extra[at++];
            std::uint64_t *times[] = {&entry.modificationTime, &entry.accessTime,
                                      &entry.creationTime};
            for (int bit = 0; bit < 3; ++bit) {
                if (!(flags & (1u << bit)))
                    continue;
                if (at + 4 > end)
                    return;
                const auto seconds = static_cast<std::int32_t>(ReadLittleEndian(&extra[at], 4));
                *times[bit] = UnixTimeToFileTime(seconds);
                at += 4;
            }
            return;
        }
        start += 4 + size;
    }
}

std::uint32_t EntryAttributes(const unz_file_info64 &info) {
    const unsigned host = (info.version >> 8) & 0xFF;
    const auto external = static_cast<std::uint32_t>(info.external_fa);
    if (host == 0 || host == 7 || host == 11 || host == 14)
        return external & (ATTRIBUTE_READONLY | ATTRIBUTE_HIDDEN | ATTRIBUTE_SYSTEM |
                           ATTRIBUTE_DIRECTORY | ATTRIBUTE_ARCHIVE);
    std::uint32_t attributes = ATTRIBUTE_ARCHIVE;
    if (external & 0x40000000u)
        attributes |= ATTRIBUTE_DIRECTORY;
    if (!(external & 0x00800000u))
        attributes |= ATTRIBUTE_READONLY;
    return attributes;
}

bool IsUnixSymbolicLink(const unz_file_info64 &info) {
    const unsigned host = (info.version >> 8) & 0xFF;
    return host == 3 && ((info.external_fa >> 16) & 0170000u) == 0120000u;
}

// An archive of no entries: the end record alone, which the ZIP library
// doesn't take for an archive.
bool IsEmptyArchive(const std::string &path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    unsigned char record[23];
    const ssize_t size = file.Valid() ? ::read(file.Get(), record, sizeof record) : -1;
    static const unsigned char empty[22] = {'P', 'K', 5, 6};
    return size == 22 && std::equal(record, record + 22, empty);
}

} // namespace

struct ArchiveReader::Decoder {
    unzFile file = nullptr;
    // Where each entry of the central directory lies, in order.
    std::vector<unz64_file_pos> entries;
};

std::uint64_t DosTimeToFileTime(std::uint16_t dosDate, std::uint16_t dosTime) {
    std::tm local{};
    local.tm_year = 80 + (dosDate >> 9);
    local.tm_mon = ((dosDate >> 5) & 0xF) - 1;
    local.tm_mday = dosDate & 0x1F;
    local.tm_hour = dosTime >> 11;
    local.tm_min = (dosTime >> 5) & 0x3F;
    local.tm_sec = 2 * (dosTime & 0x1F);
    local.tm_isdst = -1;
    return UnixTimeToFileTime(static_cast<std::int64_t>(std::mktime(&local)));
}

bool SafeNameParts(const std::string &name, std::vector<std::string> &parts) {
    parts.clear();
    if (name.empty())
        return true;
    if (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return false;
    std::string part;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != '/' && name[i] != '\\') {
            part.push_back(name[i]);
            continue;
        }
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            parts.push_back(part);
        part.clear();
    }
    return true;
}

bool EnsureFolder(const std::string &root, const std::string &path) {
    std::vector<std::string> parts;
    if (!SafeNameParts(path, parts))
        return false;
    return OpenFolderBelow(root, parts, parts.size()).Valid();
}

ArchiveReader::ArchiveReader() = default;

ArchiveReader::~ArchiveReader() { Close(); }

std::uint32_t ArchiveReader::Open(const std::string &path, const std::string &root) {
    if (m_decoder)
        return ARCHIVE_ALREADY_OPEN;
    m_root = root;
    if (m_root.empty()) {
        char buffer[PATH_MAX];
        if (!::getcwd(buffer, sizeof buffer))
            return ARCHIVE_CANT_OPEN;
        m_root = buffer;
    }
    if (m_root.back() != '/')
        m_root.push_back('/');

    zlib_filefunc64_def files = CloseOnExecFiles();
    unzFile file = unzOpen2_64(path.c_str(), &files);
    if (!file) {
        if (!IsEmptyArchive(path))
            return ARCHIVE_CANT_OPEN;
        m_decoder = std::make_unique<Decoder>();
        m_count = 0;
        return ARCHIVE_OK;
    }
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(file, &global) != UNZ_OK || global.number_entry > INT32_MAX) {
        unzClose(file);
        return ARCHIVE_CANT_OPEN;
    }
    m_decoder = std::make_unique<Decoder>();
    m_decoder->file = file;
    // The end record's count is only a claim: the entries are those the
    // central directory holds up to its real end, found in one walk.
    std::vector<unz64_file_pos> &entries = m_decoder->entries;
    for (int step = unzGoToFirstFile(file); step == UNZ_OK && entries.size() < INT32_MAX;
         step = unzGoToNextFile(file)) {
        unz64_file_pos position{};
        if (unzGetFilePos64(file, &position) != UNZ_OK)
            break;
        entries.push_back(position);
    }
    m_claimedCount = static_cast<std::int64_t>(global.number_entry);
    m_count = static_cast<std::int32_t>(entries.size());
    m_cachedIndex = -1;
    return ARCHIVE_OK;
}

std::uint32_t ArchiveReader::Close() {
    if (m_decoder && m_decoder->file)
        unzClose(m_decoder->file);
    m_decoder.reset();
    m_count = 0;
    m_claimedCount = 0;
    m_cachedIndex = -1;
    return ARCHIVE_OK;
}

std::uint32_t ArchiveReader::GetEntry(std::int32_t index, ArchiveEntry &entry) {
    if (!m_decoder || index < -1 || index >= m_count)
        return ARCHIVE_BAD_ARGUMENTS;
    if (index == -1) {
        entry = ArchiveEntry();
        entry.index = m_count;
        return ARCHIVE_OK;
    }
    return Describe(index, entry);
}

std::uint32_t ArchiveReader::Describe(std::int32_t index, ArchiveEntry &entry) {
    if (index == m_cachedIndex) {
        entry = m_cached;
        return ARCHIVE_OK;
    }
    unzFile file = m_decoder->file;
    if (unzGoToFilePos64(file, &m_decoder->entries[static_cast<std::size_t>(index)]) != UNZ_OK)
        return ARCHIVE_BAD_LOCAL_HEADER;

    unz_file_info64 info{};
    std::vector<char> name(65536);
    if (unzGetCurrentFileInfo64(file, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        (info.compression_method != 0 && info.compression_method != Z_DEFLATED))
        return ARCHIVE_BAD_LOCAL_HEADER;
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(file, &method, &level, 1) != UNZ_OK)
        return ARCHIVE_BAD_LOCAL_HEADER;
    const int extraSize = unzGetLocalExtrafield(file, nullptr, 0);
    std::vector<unsigned char> extra(extraSize > 0 ? static_cast<std::size_t>(extraSize) : 0);
    const int extraRead =
        extra.empty()
            ? extraSize
            : unzGetLocalExtrafield(file, extra.data(), static_cast<unsigned>(extra.size()));
    unzCloseCurrentFile(file);
    if (extraSize < 0 || extraRead != extraSize)
        return ARCHIVE_BAD_EXTRA_FIELD;

    ArchiveEntry described;
    described.index = index;
    described.name.assign(name.data(), std::min<std::size_t>(info.size_filename, name.size()));
    for (char &c : described.name)
        if (c == '/')
            c = '\\';
    described.attributes = EntryAttributes(info);
    const std::uint64_t dosTime =
        DosTimeToFileTime(static_cast<std::uint16_t>(info.dosDate >> 16),
                          static_cast<std::uint16_t>(info.dosDate & 0xFFFF));
    described.accessTime = described.creationTime = described.modificationTime = dosTime;
    ReadExtendedTimestamp(extra, described);
    described.compressedSize = static_cast<std::int64_t>(info.compressed_size);
    described.uncompressedSize = static_cast<std::int64_t>(info.uncompressed_size);
    described.symbolicLink = IsUnixSymbolicLink(info);
    described.encrypted = (info.flag & 1) != 0;

    m_cached = described;
    m_cachedIndex = index;
    entry = described;
    return ARCHIVE_OK;
}

bool ArchiveReader::TooLarge(std::uint64_t uncompressed, std::uint64_t compressed) const {
    if (uncompressed > m_maxEntryBytes)
        return true;
    return uncompressed > kExpansionFloorBytes &&
           static_cast<double>(uncompressed) >
               m_maxExpansion * static_cast<double>(std::max<std::uint64_t>(compressed, 1));
}

std::uint32_t ArchiveReader::ExtractEntry(std::int32_t index, const std::string &target) {
    if (!m_decoder || index < 0 || index >= m_count)
        return ARCHIVE_BAD_ARGUMENTS;
    ArchiveEntry entry;
    if (const std::uint32_t code = Describe(index, entry))
        return code;
    if (entry.symbolicLink)
        return ARCHIVE_BAD_ARGUMENTS;
    std::vector<std::string> parts;
    if (entry.attributes & ATTRIBUTE_DIRECTORY) {
        if (!SafeNameParts(entry.name, parts))
            return ARCHIVE_BAD_ARGUMENTS;
        return parts.empty() || OpenFolderBelow(m_root, parts, parts.size()).Valid()
                   ? ARCHIVE_OK
                   : ARCHIVE_CANT_OPEN;
    }
    if (!SafeNameParts(target, parts) || parts.empty())
        return ARCHIVE_BAD_ARGUMENTS;
    if (entry.encrypted)
        return ARCHIVE_ENCRYPTED;
    if (entry.uncompressedSize < 0 || entry.compressedSize < 0 ||
        TooLarge(static_cast<std::uint64_t>(entry.uncompressedSize),
                 static_cast<std::uint64_t>(entry.compressedSize)))
        return ARCHIVE_BAD_ARGUMENTS;

    const FileDescriptor folder = OpenFolderBelow(m_root, parts, parts.size() - 1);
    if (!folder.Valid())
        return ARCHIVE_CANT_OPEN;
    const std::string &leaf = parts.back();
    struct stat existing {};
    // A read-only file is not replaced, whoever runs the program, and a
    // link is not replaced by a file.
    if (::fstatat(folder.Get(), leaf.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
        (S_ISLNK(existing.st_mode) || (S_ISREG(existing.st_mode) && !(existing.st_mode & S_IWUSR))))
        return ARCHIVE_CANT_OPEN;
    // The entry is written aside and takes the target's place only when it
    // is whole: a damaged entry leaves an existing file as it was, and a
    // file hard-linked into the folder is replaced, not written through.
    std::string partName;
    FileDescriptor output = CreatePartFile(folder.Get(), partName);
    if (!output.Valid())
        return ARCHIVE_CANT_OPEN;
    std::uint32_t code = CopyEntryData(entry, output.Get());
    if (code == ARCHIVE_OK) {
        const timespec times[2] = {FileTimeToTimespec(entry.accessTime),
                                   FileTimeToTimespec(entry.modificationTime)};
        ::futimens(output.Get(), times);
        struct stat written {};
        if ((entry.attributes & ATTRIBUTE_READONLY) && ::fstat(output.Get(), &written) == 0)
            ::fchmod(output.Get(), written.st_mode & 0555);
        if (::renameat(folder.Get(), partName.c_str(), folder.Get(), leaf.c_str()) != 0)
            code = ARCHIVE_CANT_OPEN;
    }
    if (code != ARCHIVE_OK)
        ::unlinkat(folder.Get(), partName.c_str(), 0);
    return code;
}

std::uint32_t ArchiveReader::CopyEntryData(const ArchiveEntry &entry, int output) {
    unzFile file = m_decoder->file;
    if (unzOpenCurrentFile(file) != UNZ_OK)
        return ARCHIVE_BAD_DATA;
    std::uint32_t code = ARCHIVE_OK;
    std::vector<char> block(kBlockBytes);
    std::uint64_t written = 0;
    for (;;) {
        const int read = unzReadCurrentFile(file, block.data(), kBlockBytes);
        if (read == 0)
            break;
        if (read < 0) {
            code = ARCHIVE_BAD_DATA;
            break;
        }
        written += static_cast<std::uint64_t>(read);
        if (TooLarge(written, static_cast<std::uint64_t>(entry.compressedSize))) {
            code = ARCHIVE_BAD_ARGUMENTS;
            break;
        }
        if (!WriteAll(output, block.data(), static_cast<std::size_t>(read))) {
            code = ARCHIVE_WRITE_FAILED;
            break;
        }
    }
    const int closed = unzCloseCurrentFile(file);
    return code == ARCHIVE_OK && closed != UNZ_OK ? ARCHIVE_BAD_DATA : code;
}

std::unique_ptr<ZipHandle> OpenArchive(const std::string &path, const std::string &root) {
    auto handle = std::make_unique<ZipHandle>();
    handle->reader = std::make_unique<ArchiveReader>();
    if (handle->reader->Open(path, root) != ARCHIVE_OK)
        return nullptr;
    return handle;
}

std::uint32_t CloseArchive(std::unique_ptr<ZipHandle> handle) {
    if (!handle)
        return ARCHIVE_BAD_ARGUMENTS;
    if (handle->kind != 1 || !handle->reader)
        return ARCHIVE_WRONG_HANDLE;
    return handle->reader->Close();
}

} // namespace zyl_zip
