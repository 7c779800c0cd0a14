#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Reading ZIP archives entry by entry, with numeric result codes. Entries are
// written only below the reader's root folder: names with a ".." part, an
// absolute or drive name, and symbolic links are refused, and nothing is
// followed out of the root.
namespace zyl_zip {

enum ResultCode : std::uint32_t {
    ARCHIVE_OK = 0,
    ARCHIVE_CANT_OPEN = 0x200,        // archive unreadable, or the target file can't be created
    ARCHIVE_WRITE_FAILED = 0x400,     // writing the target file failed
    ARCHIVE_BAD_LOCAL_HEADER = 0x700, // local header disagrees with the central directory
    ARCHIVE_BAD_EXTRA_FIELD = 0x800,  // the local extra field can't be read
    ARCHIVE_ENCRYPTED = 0x1000,       // the encryption header check failed
    ARCHIVE_BAD_ARGUMENTS = 0x10000,  // bad handle or index, or an unsafe or oversized entry
    ARCHIVE_WRONG_HANDLE = 0x80000,   // a writing handle given to a reading operation
    ARCHIVE_ALREADY_OPEN = 0x1000000,
    ARCHIVE_BAD_DATA = 0x5000000 // the data can't be decoded or fails its CRC
};

// Windows file-attribute bits of an entry.
enum EntryAttribute : std::uint32_t {
    ATTRIBUTE_READONLY = 0x1,
    ATTRIBUTE_HIDDEN = 0x2,
    ATTRIBUTE_SYSTEM = 0x4,
    ATTRIBUTE_DIRECTORY = 0x10,
    ATTRIBUTE_ARCHIVE = 0x20
};

// Stored names of this length or longer are skipped by every walk.
constexpr std::size_t kMaxEntryName = 260;

struct ArchiveEntry {
    std::int32_t index = 0;
    // The stored name with '/' turned into '\'.
    std::string name;
    std::uint32_t attributes = 0;
    // FILETIMEs: 100-nanosecond steps since 1601-01-01 UTC.
    std::uint64_t accessTime = 0;
    std::uint64_t creationTime = 0;
    std::uint64_t modificationTime = 0;
    std::int64_t compressedSize = 0;
    std::int64_t uncompressedSize = 0;
    // A symbolic link stored by a Unix host; never extracted.
    bool symbolicLink = false;
    bool encrypted = false;
};

// The FILETIME of an MS-DOS date and time read as local time.
std::uint64_t DosTimeToFileTime(std::uint16_t dosDate, std::uint16_t dosTime);

class ArchiveReader {
  public:
    ArchiveReader();
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;

    // Opens the archive (a native path); entries are extracted below root, a
    // native folder, or below the current folder when root is empty.
    std::uint32_t Open(const std::string &path, const std::string &root = "");
    // Index -1 gives the number of entries as the index and nothing else.
    std::uint32_t GetEntry(std::int32_t index, ArchiveEntry &entry);
    // Writes the entry to the root folder joined with target (a relative name
    // in either separator). The file takes the target's place only once it
    // is written whole; until then an existing file stays as it was.
    std::uint32_t ExtractEntry(std::int32_t index, const std::string &target);
    std::uint32_t Close();

    // The entries the central directory holds; the count its end record
    // claims may differ in a damaged archive.
    std::int32_t EntryCount() const { return m_count; }
    std::int64_t ClaimedCount() const { return m_claimedCount; }

    // Entries larger than this, or that expand more than this many times
    // beyond a mebibyte, are refused.
    std::uint64_t m_maxEntryBytes = std::uint64_t(16) << 30;
    double m_maxExpansion = 1000;

  private:
    struct Decoder;
    std::uint32_t Describe(std::int32_t index, ArchiveEntry &entry);
    // Decodes the described current entry into the file.
    std::uint32_t CopyEntryData(const ArchiveEntry &entry, int output);
    bool TooLarge(std::uint64_t uncompressed, std::uint64_t compressed) const;

    std::unique_ptr<Decoder> m_decoder;
    std::int32_t m_count = 0;
    std::int64_t m_claimedCount = 0;
    std::int32_t m_cachedIndex = -1;
    ArchiveEntry m_cached;
    std::string m_root;
};

// A handle of the archive layer: kind 1 reads, kind 2 writes.
struct ZipHandle {
    int kind = 1;
    std::unique_ptr<ArchiveReader> reader;
};

// A reading handle, or none when the archive can't be opened.
std::unique_ptr<ZipHandle> OpenArchive(const std::string &path, const std::string &root = "");
std::uint32_t CloseArchive(std::unique_ptr<ZipHandle> handle);

// Splits a stored or target name at both separators, leaving out empty and
// "." parts; false for a name that could leave its root folder (a ".."
// part, a leading separator, a drive letter).
bool SafeNameParts(const std::string &name, std::vector<std::string> &parts);

// Creates the folder path (a relative name in either separator) below root,
// a native folder, with every missing folder on the way; never follows a
// symbolic link. False for an unsafe path or a folder that can't be made.
bool EnsureFolder(const std::string &root, const std::string &path);

} // namespace zyl_zip
