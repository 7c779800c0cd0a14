#pragma once
// Reading ISO 8211 data descriptive files (the SDTS modules): open a file,
// load its descriptive record, then read every subfield of every data
// record in order. Files are identified by their FILE handle; every output
// buffer comes with its capacity, and a value that does not fit fails the
// call without consuming it.
#include <cstdio>
#include <span>

// Statuses of ddfReadSubfield.
enum DdfStatus {
    DDF_FAILED = 0,
    DDF_IN_FIELD = 1,
    DDF_RECORD_START = 2,
    DDF_RECORD_END = 3,
    DDF_FILE_END = 4,
    DDF_FIELD_END = 5,
    DDF_FIELD_START = 6,
};

// Opens the file for reading (mode 'R' or 'r') and reports its interchange
// level (1 to 3), inline code extension indicator and extended character
// set. a_fp receives the handle as soon as the file is open, so ddfClose
// releases it after a later failure too. Returns 1 or 0.
int ddfOpen(const char *a_path, char a_mode, int &a_level, std::span<char> a_ice,
            std::span<char> a_ccs, FILE *&a_fp);

// Loads the descriptive record on the first call, copies it as stored (and
// a NUL) into a_buffer and positions the file at the first data record.
// a_status: 4 when the end of the file follows, else 3; on failure 4 when
// the file ended while loading, else 0. Returns 1 or 0.
int ddfReadDescriptive(FILE *a_fp, std::span<char> a_buffer, int &a_status);

// Releases everything of the file, closes it and sets the handle to null.
int ddfClose(FILE **a_fp);

// 0: this machine stores the least significant byte first.
int ddfByteOrder(int &a_order);

// The next subfield of the file, with its field's tag, the record's leader
// identifier, its bytes (a NUL after them) and length, and a DdfStatus.
int ddfReadSubfield(FILE *a_fp, std::span<char> a_tag, char &a_leaderId, std::span<char> a_value,
                    int &a_length, int &a_status);

// The label and the format of the subfield that ddfReadSubfield returned
// last; 0 when a_tag has no field description.
int ddfCheckSubfield(FILE *a_fp, const char *a_tag, std::span<char> a_label,
                     std::span<char> a_format);
