// The data descriptive record: its leader, directory and field descriptions
// with their names, array descriptors (dimensions or labels) and formats.
#include "Shared1/iso8211/DdfFile.h"
#include "Shared1/iso8211/iso8211.h"

#include <set>

namespace {

std::vector<std::string> Split(std::string_view a_text, char a_separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = a_text.find(a_separator, start);
        pieces.emplace_back(a_text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

// The units of a description's text: cut at unit terminators up to the
// field terminator; empty units keep their place, and the placeholder byte
// 255 stands for an empty one.
std::vector<std::string> Units(std::string_view a_text) {
    std::vector<std::string> units =
        Split(a_text.substr(0, a_text.find(kDdfFieldTerminator)), kDdfUnitTerminator);
    for (std::string &unit : units)
        if (unit == "\xFF")
            unit.clear();
    return units;
}

// Label lists split at '*', labels at '!'; an empty label stands for none.
std::vector<std::vector<std::string>> Labels(std::string_view a_descriptor) {
    std::vector<std::vector<std::string>> lists;
    for (const std::string &list : Split(a_descriptor, '*'))
        lists.push_back(Split(list, '!'));
    return lists;
}

// "n,d1,...,dn" with n at least 2.
bool FixedDimensions(std::string_view a_descriptor, std::vector<int32_t> &a_dimensions) {
    const std::vector<std::string> numbers = Split(a_descriptor, ',');
    int32_t count = 0;
    if (!ddfReadNumber(numbers[0], 0, numbers[0].size(), count) || count < 2 ||
        numbers.size() != static_cast<size_t>(count) + 1)
        return false;
    for (size_t i = 1; i < numbers.size(); ++i) {
        int32_t dimension = 0;
        if (numbers[i].empty() || !ddfReadNumber(numbers[i], 0, numbers[i].size(), dimension))
            return false;
        a_dimensions.push_back(dimension);
    }
    return true;
}

bool ParseDescription(const DdfLeader &a_leader, std::string_view a_bytes, DdfFieldDesc &a_desc) {
    const long tagValue = ddfTagValue(a_desc.tag);
    const bool controls = a_leader.level >= 2;
    if (tagValue == 0 || tagValue == 2) {
        // The file control field (title and tag pairs) and the text of field
        // 2 are not used by any reader.
        return !controls || a_bytes.size() >= static_cast<size_t>(a_leader.fieldControlLength);
    }
    if (!controls) {
        a_desc.name = std::string(a_bytes.substr(0, a_bytes.find(kDdfFieldTerminator)));
        return true;
    }
    if (a_bytes.size() < static_cast<size_t>(a_leader.fieldControlLength))
        return false;
    a_desc.structureCode = a_bytes[0];
    a_desc.typeCode = a_bytes[1];
    const std::string_view rest = a_bytes.substr(static_cast<size_t>(a_leader.fieldControlLength));
    if (rest.size() <= 1)
        return true;
    const std::vector<std::string> units = Units(rest);
    a_desc.name = units[0];
    std::string descriptor, formats;
    if (a_desc.structureCode == '0') {
        formats = units.size() > 1 ? units[1] : "";
    } else {
        descriptor = units.size() > 1 ? units[1] : "";
        formats = units.size() > 2 ? units[2] : "";
    }
    if (!descriptor.empty()) {
        const bool numeric = descriptor.find_first_not_of("0123456789,") == std::string::npos;
        if (a_desc.structureCode == '2' && numeric) {
            if (!FixedDimensions(descriptor, a_desc.fixedDimensions))
                return false;
        } else {
            a_desc.labels = Labels(descriptor);
            for (const auto &list : a_desc.labels)
                a_desc.labelCycle = a_desc.labelCycle > (1u << 20) || list.size() > (1u << 20)
                                        ? 0
                                        : a_desc.labelCycle * list.size();
        }
    }
    if (!formats.empty()) {
        if (!ddfParseFormats(formats, a_desc.formats))
            return false;
        a_desc.hasFormats = true;
    }
    return true;
}

// At levels 1 and 2 the control fields (tags 0 to 9) come first in strictly
// increasing order, no tag repeats and the record identifier field exists.
bool ValidTags(const std::vector<DdfFieldDesc> &a_descriptions) {
    std::set<std::string> seen;
    long lastControl = -1;
    bool pastControls = false;
    bool recordIdentifier = false;
    for (const DdfFieldDesc &desc : a_descriptions) {
        if (!seen.insert(desc.tag).second)
            return false;
        const long value = ddfTagValue(desc.tag);
        if (value >= 0 && value <= 9) {
            if (pastControls || value <= lastControl)
                return false;
            lastControl = value;
        } else {
            pastControls = true;
        }
        recordIdentifier = recordIdentifier || value == 1;
    }
    return recordIdentifier;
}

bool LoadDescriptive(DdfFile &a_file, bool &a_ended) {
    a_file.descriptions.clear();
    a_file.labelDesc = nullptr;
    std::rewind(a_file.file.get());
    std::vector<DdfDirEntry> directory;
    DdfLeader &leader = a_file.leader;
    if (!ddfReadLeaderAndDirectory(a_file, true, leader, directory, a_ended))
        return false;
    if (leader.level < 1 || leader.level > 3 || leader.identifier != 'L' ||
        leader.fieldControlLength != (leader.level == 1 ? 0 : 6))
        return false;
    std::string area;
    if (!a_file.ReadBytes(static_cast<size_t>(leader.recordLength - leader.baseAddress), area)) {
        a_ended = true;
        return false;
    }
    // Descriptions follow one another, each taking its field length.
    size_t at = 0;
    for (const DdfDirEntry &entry : directory) {
        if (static_cast<size_t>(entry.length) > area.size() - at)
            return false;
        DdfFieldDesc desc;
        desc.tag = entry.tag;
        desc.length = entry.length;
        desc.position = entry.position;
        if (!ParseDescription(leader, std::string_view(area).substr(at, entry.length), desc))
            return false;
        at += static_cast<size_t>(entry.length);
        a_file.descriptions.push_back(std::move(desc));
    }
    if (leader.level <= 2 && !ValidTags(a_file.descriptions))
        return false;
    std::rewind(a_file.file.get());
    return a_file.ReadBytes(static_cast<size_t>(leader.recordLength), a_file.descriptiveRecord);
}

} // namespace

int ddfReadDescriptive(FILE *a_fp, std::span<char> a_buffer, int &a_status) {
    a_status = DDF_FAILED;
    DdfFile *file = ddfFindFile(a_fp);
    if (file == nullptr)
        return 0;
    if (!file->loaded) {
        bool ended = false;
        if (!LoadDescriptive(*file, ended)) {
            file->descriptions.clear();
            if (ended)
                a_status = DDF_FILE_END;
            return 0;
        }
        file->loaded = true;
    }
    if (!ddfCopyOut(file->descriptiveRecord, a_buffer))
        return 0;
    std::fseek(a_fp, file->leader.recordLength, SEEK_SET);
    file->reuse = false;
    file->ended = false;
    file->directory.clear();
    file->subfields.clear();
    file->nextSubfield = 0;
    file->nextInRun = 0;
    a_status = file->AtEnd() ? DDF_FILE_END : DDF_RECORD_END;
    return 1;
}
