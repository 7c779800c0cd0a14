#include "Shared1/iso8211/DdfFile.h"

#include "Shared1/iso8211/iso8211.h"

#include <algorithm>
#include <cctype>

namespace {

// Every open file; a file is found by its handle.
std::vector<std::unique_ptr<DdfFile>> &OpenFiles() {
    static std::vector<std::unique_ptr<DdfFile>> files;
    return files;
}

constexpr size_t kBlock = 32767;

} // namespace

DdfFile *g_ddfCurrentFile = nullptr;

DdfFile *ddfSearchFiles(FILE *a_fp) {
    if (a_fp == nullptr)
        return nullptr;
    for (const auto &file : OpenFiles())
        if (file->file.get() == a_fp)
            return g_ddfCurrentFile = file.get();
    return nullptr;
}

const DdfFieldDesc *DdfFile::FindDescription(std::string_view a_tag, size_t a_from,
                                             size_t *a_index) const {
    for (size_t i = a_from; i < descriptions.size(); ++i)
        if (descriptions[i].tag == a_tag) {
            if (a_index)
                *a_index = i;
            return &descriptions[i];
        }
    return nullptr;
}

bool DdfFile::ReadBytes(size_t a_count, std::string &a_bytes) {
    a_bytes.clear();
    const int64_t position = Position();
    if (position < 0 || static_cast<int64_t>(a_count) > fileSize - position)
        return false;
    a_bytes.resize(a_count);
    size_t done = 0;
    while (done < a_count) {
        const size_t block = std::min(kBlock, a_count - done);
        if (std::fread(a_bytes.data() + done, 1, block, file.get()) != block)
            return false;
        done += block;
    }
    return true;
}

int64_t DdfFile::Position() const { return std::ftell(file.get()); }

bool DdfFile::AtEnd() {
    const int c = std::fgetc(file.get());
    if (c == EOF || c == 0x1A || c == '^')
        return true;
    std::ungetc(c, file.get());
    return false;
}

bool ddfReadNumber(std::string_view a_text, size_t a_offset, size_t a_count, int32_t &a_value) {
    if (a_offset > a_text.size() || a_count > a_text.size() - a_offset)
        return false;
    const std::string_view item = a_text.substr(a_offset, a_count);
    const size_t terminator = item.find(kDdfFieldTerminator);
    if (terminator != std::string_view::npos && terminator + 1 != item.size())
        return false;
    size_t i = 0;
    while (i < item.size() && item[i] == ' ')
        ++i;
    int64_t value = 0;
    // Checked digit by digit: a long run of digits would overflow the sum.
    for (; i < item.size() && std::isdigit(static_cast<unsigned char>(item[i])); ++i) {
        value = value * 10 + (item[i] - '0');
        if (value > INT32_MAX)
            return false;
    }
    a_value = static_cast<int32_t>(value);
    return true;
}

long ddfTagValue(std::string_view a_tag) {
    size_t i = 0;
    while (i < a_tag.size() && a_tag[i] == ' ')
        ++i;
    if (i == a_tag.size() || !std::isdigit(static_cast<unsigned char>(a_tag[i])))
        return -1;
    long value = 0;
    for (; i < a_tag.size() && std::isdigit(static_cast<unsigned char>(a_tag[i])); ++i)
        value = std::min(value * 10 + (a_tag[i] - '0'), 100000000L);
    return value;
}

bool ddfReadLeaderAndDirectory(DdfFile &a_file, bool a_descriptive, DdfLeader &a_leader,
                               std::vector<DdfDirEntry> &a_directory, bool &a_ended) {
    a_directory.clear();
    std::string bytes;
    if (!a_file.ReadBytes(24, bytes)) {
        a_ended = true;
        return false;
    }
    DdfLeader &l = a_leader;
    int32_t level = 0, sizeOfLength = 0, sizeOfPosition = 0, sizeOfTag = 0;
    if (!ddfReadNumber(bytes, 0, 5, l.recordLength) ||
        !ddfReadNumber(bytes, 12, 5, l.baseAddress) || !ddfReadNumber(bytes, 20, 1, sizeOfLength) ||
        !ddfReadNumber(bytes, 21, 1, sizeOfPosition) || !ddfReadNumber(bytes, 23, 1, sizeOfTag))
        return false;
    l.identifier = bytes[6];
    if (a_descriptive) {
        if (!ddfReadNumber(bytes, 5, 1, level) ||
            !ddfReadNumber(bytes, 10, 2, l.fieldControlLength))
            return false;
        l.level = level;
        l.inlineCodeExtension = bytes[7];
        l.extendedCharacterSet = bytes.substr(17, 3);
    }
    l.sizeOfLength = sizeOfLength;
    l.sizeOfPosition = sizeOfPosition;
    l.sizeOfTag = sizeOfTag;
    if (sizeOfLength < 1 || sizeOfLength > 9 || sizeOfPosition < 1 || sizeOfPosition > 9 ||
        sizeOfTag < 1 || sizeOfTag > 7)
        return false;
    // The directory and its terminator lie between the leader and the base
    // address; both must be inside the record and the file.
    if (l.baseAddress < 25 || (l.recordLength != 0 && l.recordLength < l.baseAddress))
        return false;
    std::string directory;
    if (!a_file.ReadBytes(static_cast<size_t>(l.baseAddress) - 24, directory)) {
        a_ended = true;
        return false;
    }
    const size_t entrySize = static_cast<size_t>(sizeOfTag + sizeOfLength + sizeOfPosition);
    const size_t entriesEnd = static_cast<size_t>(l.baseAddress) - 25;
    for (size_t at = 0; at < entriesEnd; at += entrySize) {
        if (entrySize > entriesEnd - at)
            return false;
        DdfDirEntry entry;
        entry.tag = directory.substr(at, static_cast<size_t>(sizeOfTag));
        if (!ddfReadNumber(directory, at + sizeOfTag, static_cast<size_t>(sizeOfLength),
                           entry.length) ||
            !ddfReadNumber(directory, at + sizeOfTag + sizeOfLength,
                           static_cast<size_t>(sizeOfPosition), entry.position))
            return false;
        a_directory.push_back(std::move(entry));
    }
    if (a_directory.empty())
        return false;
    if (l.recordLength == 0) {
        const int64_t computed = static_cast<int64_t>(l.baseAddress) + a_directory.back().position +
                                 a_directory.back().length;
        if (computed > INT32_MAX)
            return false;
        l.recordLength = static_cast<int32_t>(computed);
    }
    const int64_t fieldArea = l.recordLength - l.baseAddress;
    if (fieldArea > a_file.fileSize - a_file.Position()) {
        a_ended = true;
        return false;
    }
    for (const DdfDirEntry &entry : a_directory)
        if (static_cast<int64_t>(entry.position) + entry.length > fieldArea)
            return false;
    return true;
}

int ddfOpen(const char *a_path, char a_mode, int &a_level, std::span<char> a_ice,
            std::span<char> a_ccs, FILE *&a_fp) {
    if (a_path == nullptr || (a_mode != 'r' && a_mode != 'R'))
        return 0;
    FILE *handle = std::fopen(a_path, "rb");
    if (handle == nullptr)
        return 0;
    // Records are read through the stream's buffer: one block read of our
    // block size serves many of them.
    std::setvbuf(handle, nullptr, _IOFBF, kBlock);
    auto entry = std::make_unique<DdfFile>();
    entry->file.reset(handle);
    entry->path = a_path;
    entry->mode = 'r';
    std::fseek(handle, 0, SEEK_END);
    entry->fileSize = std::ftell(handle);
    std::rewind(handle);
    DdfFile &file = *entry;
    OpenFiles().push_back(std::move(entry));
    a_fp = handle;

    std::string leader;
    int32_t level = 0;
    if (!file.ReadBytes(20, leader) || !ddfReadNumber(leader, 5, 1, level) || level < 1 ||
        level > 3)
        return 0;
    a_level = level;
    std::rewind(handle);
    return ddfCopyOut(leader.substr(7, 1), a_ice) && ddfCopyOut(leader.substr(17, 3), a_ccs) ? 1
                                                                                             : 0;
}

int ddfClose(FILE **a_fp) {
    if (a_fp == nullptr)
        return 0;
    auto &files = OpenFiles();
    const auto found = std::find_if(files.begin(), files.end(), [&](const auto &a_file) {
        return a_file->file.get() == *a_fp;
    });
    if (*a_fp == nullptr || found == files.end())
        return 0;
    if (g_ddfCurrentFile == found->get())
        g_ddfCurrentFile = nullptr;
    const int closed = std::fclose((*found)->file.release());
    files.erase(found);
    *a_fp = nullptr;
    return closed == 0 ? 1 : 0;
}

int ddfByteOrder(int &a_order) {
    a_order = 0;
    return 1;
}
