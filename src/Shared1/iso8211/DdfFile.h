#pragma once
// The state of one open ISO 8211 file and the process-wide list of them.
#include "Shared1/iso8211/DdfFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kDdfFieldTerminator = 0x1E;
inline constexpr char kDdfUnitTerminator = 0x1F;
// Values and texts longer than this fail the record.
inline constexpr size_t kDdfWorkArea = 128000;

struct DdfLeader {
    int32_t recordLength = 0;
    int level = 0; // descriptive record only
    char identifier = 0;
    char inlineCodeExtension = 0;
    int32_t fieldControlLength = 0;
    int32_t baseAddress = 0;
    std::string extendedCharacterSet;
    int sizeOfLength = 0;
    int sizeOfPosition = 0;
    int sizeOfTag = 0;
};

struct DdfDirEntry {
    std::string tag;
    int32_t length = 0;
    int32_t position = 0;
};

struct DdfFieldDesc {
    std::string tag;
    int32_t length = 0;
    int32_t position = 0;
    char structureCode = 0; // 0 for level-1 fields, which have no controls
    char typeCode = 0;
    std::string name;
    std::vector<int32_t> fixedDimensions;
    std::vector<std::vector<std::string>> labels; // an empty label stands for none
    size_t labelCycle = 1; // values after which the labels start again; 0: too many
    bool hasFormats = false;
    DdfFormat formats;
};

// A run of subfields of one field, as ddfReadSubfield hands them out: count
// values of equal size and format lying one after another (a long binary
// grid is one run).
struct DdfSubfield {
    enum Kind { Value, DimensionCount, DimensionLength };
    Kind kind = Value;
    bool inArea = false; // bytes in the record's field area, else in its value buffer
    size_t offset = 0;   // the first value's bytes
    size_t size = 0;     // of each value
    size_t count = 1;
    size_t entry = 0; // directory entry of its field
    const DdfFieldDesc *desc = nullptr;
    size_t valueIndex = 0; // of the first value among the values of its field, for the labels
    const DdfFormat *format = nullptr;
    // Set once the record is decoded: the first value's bytes and the field's tag.
    const char *bytes = nullptr;
    std::string_view tag;
};

struct DdfFile {
    struct Closer {
        void operator()(FILE *a_file) const { std::fclose(a_file); }
    };
    std::unique_ptr<FILE, Closer> file;
    std::string path;
    char mode = 'r';
    int64_t fileSize = 0;

    bool loaded = false;
    DdfLeader leader;
    std::string descriptiveRecord;
    std::vector<DdfFieldDesc> descriptions;

    // The current data record.
    DdfLeader recordLeader;
    std::vector<DdfDirEntry> directory;
    bool reuse = false;
    bool ended = false;
    std::string area; // the field area as read
    std::vector<DdfSubfield> subfields;
    std::string values;      // bytes of subfields that are not a piece of the area
    size_t nextSubfield = 0; // the run of the next subfield, and its place in it
    size_t nextInRun = 0;
    // ddfCheckSubfield's last label and where in its field's cycle it stands.
    std::string label;
    const DdfFieldDesc *labelDesc = nullptr;
    size_t labelPlace = 0;

    const DdfFieldDesc *FindDescription(std::string_view a_tag, size_t a_from = 0,
                                        size_t *a_index = nullptr) const;
    // Reads exactly a_count bytes at the current position, in blocks of at
    // most 32767; false when the file holds fewer.
    bool ReadBytes(size_t a_count, std::string &a_bytes);
    int64_t Position() const;
    // At the end of the file, or before a byte 0x1A or '^'; any other byte
    // stays unread.
    bool AtEnd();
};

// The file of the last call, which callers usually make again on the same file.
extern DdfFile *g_ddfCurrentFile;
// The open file whose handle this is, or null, searched in the list of them.
DdfFile *ddfSearchFiles(FILE *a_fp);
// The open file whose handle this is, or null.
inline DdfFile *ddfFindFile(FILE *a_fp) {
    if (a_fp != nullptr && g_ddfCurrentFile != nullptr && g_ddfCurrentFile->file.get() == a_fp)
        return g_ddfCurrentFile;
    return ddfSearchFiles(a_fp);
}

// A counted number read like atol: leading blanks, digits up to the first
// other character. False when the text is shorter than a_count or a field
// terminator ends it before its last character.
bool ddfReadNumber(std::string_view a_text, size_t a_offset, size_t a_count, int32_t &a_value);
// The numeric value of a tag that begins with a decimal number, or -1.
long ddfTagValue(std::string_view a_tag);
// Reads a leader's 24 characters and the directory behind it; false on any
// violation of the rules common to both kinds of record or when a length
// does not fit the file.
bool ddfReadLeaderAndDirectory(DdfFile &a_file, bool a_descriptive, DdfLeader &a_leader,
                               std::vector<DdfDirEntry> &a_directory, bool &a_ended);
// Copies a_text and a NUL into a_out; false when it does not fit.
inline bool ddfCopyOut(std::string_view a_text, std::span<char> a_out) {
    const size_t size = a_text.size();
    if (a_out.size() < size + 1)
        return false;
    const char *in = a_text.data();
    char *out = a_out.data();
    // Tags, labels, formats and most values are short: two overlapping
    // fixed-size copies cost less than a call.
    if (size >= 8 && size <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, in, 8);
        std::memcpy(&tail, in + size - 8, 8);
        std::memcpy(out, &head, 8);
        std::memcpy(out + size - 8, &tail, 8);
    } else if (size >= 4 && size < 8) {
        uint32_t head, tail;
        std::memcpy(&head, in, 4);
        std::memcpy(&tail, in + size - 4, 4);
        std::memcpy(out, &head, 4);
        std::memcpy(out + size - 4, &tail, 4);
    } else if (size > 0 && size < 4) {
        out[0] = in[0];
        out[size / 2] = in[size / 2];
        out[size - 1] = in[size - 1];
    } else if (size > 16) {
        std::memcpy(out, in, size);
    }
    out[size] = '\0';
    return true;
}
