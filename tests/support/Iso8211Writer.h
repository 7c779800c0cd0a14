#pragma once
// Builds ISO 8211 files for tests and benchmarks: descriptive records with
// field descriptions, and data records.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace yvd_test {

inline constexpr char kFt = 0x1E;
inline constexpr char kUt = 0x1F;

struct DdfField {
    std::string tag;
    std::string bytes; // with its terminators
};

// Units joined by unit terminators, ended by the field terminator.
inline std::string DdfUnits(const std::vector<std::string> &a_units) {
    std::string text;
    for (size_t i = 0; i < a_units.size(); ++i)
        text += (i ? std::string(1, kUt) : std::string()) + a_units[i];
    return text + kFt;
}

// A field description at levels 2 and 3: six field controls, the name, the
// array descriptor (not for elementary fields) and the format controls.
inline std::string DdfDescription(const std::string &a_controls, const std::string &a_name,
                                  const std::string &a_descriptor, const std::string &a_formats) {
    if (a_controls[0] == '0')
        return a_controls + DdfUnits({a_name, a_formats});
    return a_controls + DdfUnits({a_name, a_descriptor, a_formats});
}

// The file control field: the title and the tag pairs of the field tree.
inline DdfField DdfControlField(const std::string &a_title, const std::string &a_pairs) {
    return {"0000", "0000;&" + DdfUnits({a_title, a_pairs})};
}

inline DdfField DdfRecordIdField() {
    return {"0001", DdfDescription("0100;&", "DDF RECORD IDENTIFIER", "", "")};
}

inline std::string Digits(long a_value, int a_width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*ld", a_width, a_value);
    return text;
}

// A whole record: the leader (identifier 'L' for the descriptive record,
// 'D' or 'R' for data records), the directory and the fields.
inline std::string DdfRecord(char a_identifier, const std::vector<DdfField> &a_fields,
                             char a_level = '3') {
    size_t longest = 1, area = 0;
    for (const DdfField &field : a_fields) {
        longest = std::max(longest, field.bytes.size());
        area += field.bytes.size();
    }
    const int sizeOfLength = static_cast<int>(std::to_string(longest).size());
    const int sizeOfPosition = static_cast<int>(std::to_string(std::max<size_t>(area, 1)).size());
    const int sizeOfTag = static_cast<int>(a_fields.front().tag.size());
    std::string directory;
    size_t position = 0;
    for (const DdfField &field : a_fields) {
        directory += field.tag + Digits(static_cast<long>(field.bytes.size()), sizeOfLength) +
                     Digits(static_cast<long>(position), sizeOfPosition);
        position += field.bytes.size();
    }
    directory += kFt;
    const size_t base = 24 + directory.size();
    std::string leader = Digits(static_cast<long>(base + area), 5);
    if (a_identifier == 'L')
        leader += std::string(1, a_level) + "LE1 " + (a_level == '1' ? "  " : "06");
    else
        leader += std::string(" ") + a_identifier + "     ";
    leader += Digits(static_cast<long>(base), 5) + (a_identifier == 'L' ? " ! " : "   ") +
              std::to_string(sizeOfLength) + std::to_string(sizeOfPosition) + "0" +
              std::to_string(sizeOfTag);
    std::string record = leader + directory;
    for (const DdfField &field : a_fields)
        record += field.bytes;
    return record;
}

// The field area alone, as data records that follow an 'R' record are.
inline std::string DdfFieldArea(const std::vector<DdfField> &a_fields) {
    std::string area;
    for (const DdfField &field : a_fields)
        area += field.bytes;
    return area;
}

} // namespace yvd_test
