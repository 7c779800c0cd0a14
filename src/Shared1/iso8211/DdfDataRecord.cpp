// Data records: each field is decoded into its subfields when the record is
// read, and ddfReadSubfield hands them out one by one with their statuses.
#include "Shared1/iso8211/DdfFile.h"
#include "Shared1/iso8211/iso8211.h"

#include <algorithm>
#include <charconv>

namespace {

// Decodes the fields of one record's field area in directory order.
class FieldDecoder {
  public:
    FieldDecoder(std::string_view a_area, std::vector<DdfSubfield> &a_out, std::string &a_values)
        : m_area(a_area), m_out(a_out), m_values(a_values) {}

    bool Field(const DdfFieldDesc &a_desc, const DdfDirEntry &a_entry, size_t a_entryIndex) {
        m_entry = a_entryIndex;
        m_desc = &a_desc;
        m_valueCount = 0;
        AlignToByte();
        m_fieldStart = m_pos;
        if (m_pos > m_area.size() || static_cast<size_t>(a_entry.length) > m_area.size() - m_pos)
            return false;
        m_fieldEnd = m_pos + static_cast<size_t>(a_entry.length);
        const bool array = a_desc.structureCode == '2' || a_desc.structureCode == '3';
        const bool labelled = !a_desc.labels.empty();
        if (!a_desc.hasFormats && !labelled) {
            if (a_desc.structureCode == 0)
                return WholeField();
            if (!array)
                return SplitField();
        }
        size_t rowLength = 0;
        if (labelled) {
            if (!LabelCount(a_desc, rowLength))
                return false;
        } else if (array) {
            std::vector<int32_t> dimensions = a_desc.fixedDimensions;
            if (dimensions.empty() && !DataDimensions(dimensions))
                return false;
            if (dimensions.empty() || dimensions[0] <= 0)
                return false;
            rowLength = static_cast<size_t>(dimensions[0]);
        }
        if (!a_desc.hasFormats)
            return UnitsUpToTerminator();
        return ByFormats(a_desc.formats, rowLength);
    }

  private:
    // Adds a subfield, joining the run of the one before when it continues it.
    void Add(bool a_inArea, size_t a_offset, size_t a_size, const DdfFormat *a_format,
             DdfSubfield::Kind a_kind, size_t a_count = 1) {
        if (a_kind == DdfSubfield::Value && !m_out.empty()) {
            DdfSubfield &last = m_out.back();
            if (last.kind == DdfSubfield::Value && last.entry == m_entry &&
                last.format == a_format && last.size == a_size && last.inArea == a_inArea &&
                last.offset + last.count * last.size == a_offset) {
                last.count += a_count;
                m_valueCount += a_count;
                return;
            }
        }
        DdfSubfield &subfield = m_out.emplace_back();
        subfield.kind = a_kind;
        subfield.inArea = a_inArea;
        subfield.offset = a_offset;
        subfield.size = a_size;
        subfield.entry = m_entry;
        subfield.desc = m_desc;
        subfield.format = a_format;
        subfield.count = a_count;
        if (a_kind == DdfSubfield::Value) {
            subfield.valueIndex = m_valueCount;
            m_valueCount += a_count;
        }
    }

    // A value that is a piece of the field area.
    void Slice(size_t a_start, size_t a_size, const DdfFormat *a_format = nullptr) {
        Add(true, a_start, a_size, a_format, DdfSubfield::Value);
    }

    // A value made here, kept in the value buffer.
    void Emit(std::string_view a_bytes, DdfSubfield::Kind a_kind) {
        m_values.append(a_bytes);
        Add(false, m_values.size() - a_bytes.size(), a_bytes.size(), nullptr, a_kind);
    }

    // A field without controls: its bytes less the terminator are one value.
    bool WholeField() {
        if (m_fieldEnd == m_fieldStart || m_fieldEnd - m_fieldStart - 1 > kDdfWorkArea)
            return false;
        Slice(m_pos, m_fieldEnd - m_fieldStart - 1);
        m_pos = m_fieldEnd;
        return true;
    }

    // Every non-empty piece between terminators is a value.
    bool SplitField() {
        size_t start = m_pos;
        for (size_t i = m_pos; i <= m_fieldEnd; ++i) {
            if (i < m_fieldEnd && m_area[i] != kDdfFieldTerminator &&
                m_area[i] != kDdfUnitTerminator)
                continue;
            if (i - start > kDdfWorkArea)
                return false;
            if (i > start)
                Slice(start, i - start);
            start = i + 1;
        }
        m_pos = m_fieldEnd;
        return true;
    }

    // The text up to the field terminator, split at unit terminators.
    bool UnitsUpToTerminator() {
        const size_t end = m_area.find(kDdfFieldTerminator, m_pos);
        const size_t stop = end == std::string_view::npos ? m_area.size() : end;
        if (stop - m_pos > kDdfWorkArea)
            return false;
        size_t start = m_pos;
        for (size_t i = m_pos; i <= stop; ++i)
            if (i == stop || m_area[i] == kDdfUnitTerminator) {
                Slice(start, i - start);
                start = i + 1;
            }
        m_pos = end == std::string_view::npos ? m_area.size() : end + 1;
        return true;
    }

    bool LabelCount(const DdfFieldDesc &a_desc, size_t &a_count) const {
        if (a_desc.labels[0].size() > 1)
            a_count = a_desc.labels[0].size();
        else if (a_desc.structureCode == '1')
            a_count = 1;
        else if (a_desc.labels.size() > 1)
            a_count = a_desc.labels[1].size();
        else
            return false;
        return true;
    }

    // The number of dimensions and each length, every one ended by a unit
    // terminator; they come out before the values.
    bool DataDimensions(std::vector<int32_t> &a_dimensions) {
        int32_t count = 0;
        if (!DimensionItem(count, DdfSubfield::DimensionCount) || count < 2)
            return false;
        for (int32_t i = 0; i < count; ++i) {
            int32_t length = 0;
            if (!DimensionItem(length, DdfSubfield::DimensionLength))
                return false;
            a_dimensions.push_back(length);
        }
        return true;
    }

    bool DimensionItem(int32_t &a_value, DdfSubfield::Kind a_kind) {
        const size_t end = m_area.find(kDdfUnitTerminator, m_pos);
        if (end == std::string_view::npos || end - m_pos > 10)
            return false;
        if (!ddfReadNumber(m_area, m_pos, end - m_pos, a_value))
            return false;
        char text[16];
        const auto written = std::to_chars(text, text + sizeof text, a_value);
        Emit(std::string_view(text, static_cast<size_t>(written.ptr - text)), a_kind);
        m_pos = end + 1;
        return true;
    }

    void AlignToByte() {
        if (m_bits > 0) {
            ++m_pos;
            m_bits = 0;
        }
    }

    // Subfields by successive formats, in rows of a_rowLength (0: one row,
    // which may end after any subfield).
    bool ByFormats(const DdfFormat &a_formats, size_t a_rowLength) {
        DdfFormatWalk walk(&a_formats);
        // A list of one elementary item, such as a grid's (B(16)), yields it
        // for every subfield without walking.
        const DdfFormat *only = a_formats.children.size() == 1 && !a_formats.children[0].IsGroup()
                                    ? &a_formats.children[0]
                                    : nullptr;
        if (only && only->type == 'B' && only->width > 0 && only->width % 8 == 0 &&
            a_rowLength <= 1)
            return WholeBytes(*only);
        for (size_t inRow = 1;; ++inRow) {
            const DdfFormat &format = only ? *only : walk.Next();
            bool ended = false;
            bool binary = format.type == 'B';
            if (!(binary ? Binary(format) : Characters(format, ended)))
                return false;
            if (ended)
                return true;
            if (a_rowLength != 0 && inRow < a_rowLength)
                continue;
            inRow = 0;
            if (binary) {
                const size_t next = m_pos + (m_bits > 0 ? 1 : 0);
                if (next + 1 >= m_fieldEnd) {
                    m_pos = std::max(m_fieldEnd, next);
                    m_bits = 0;
                    return true;
                }
            } else if (m_pos < m_area.size() && m_area[m_pos] == kDdfFieldTerminator &&
                       format.width > 0) {
                ++m_pos;
                return true;
            }
            if (m_pos >= m_area.size())
                return true;
        }
    }

    // Whole-byte binary values in a field that may end after any of them:
    // all of them at once, as many as the loop above would read one by one
    // (at least one, then until no more than the terminator is left).
    bool WholeBytes(const DdfFormat &a_format) {
        const size_t size = a_format.width / 8;
        if (size > kDdfWorkArea)
            return false;
        const size_t left = m_fieldEnd > m_pos + 1 ? m_fieldEnd - m_pos - 1 : 0;
        const size_t count = std::max<size_t>(1, (left + size - 1) / size);
        if (count > (m_area.size() - m_pos) / size)
            return false;
        Add(true, m_pos, size, &a_format, DdfSubfield::Value, count);
        m_pos = std::max(m_fieldEnd, m_pos + count * size);
        return true;
    }

    bool Characters(const DdfFormat &a_format, bool &a_ended) {
        AlignToByte();
        if (a_format.width > 0) {
            const size_t width = a_format.width;
            if (width > kDdfWorkArea || width > m_area.size() - m_pos)
                return false;
            const std::string_view text = m_area.substr(m_pos, width);
            const size_t terminator = text.find(kDdfFieldTerminator);
            if (terminator != std::string_view::npos && terminator + 1 != width)
                return false;
            a_ended = terminator != std::string_view::npos;
            Slice(m_pos, a_ended ? width - 1 : width, &a_format);
            m_pos += width;
            return true;
        }
        const char delimiter = a_format.delimiter != 0 ? a_format.delimiter : kDdfUnitTerminator;
        size_t i = m_pos;
        while (i < m_area.size() && m_area[i] != delimiter && m_area[i] != kDdfFieldTerminator)
            ++i;
        if (i - m_pos > kDdfWorkArea)
            return false;
        Slice(m_pos, i - m_pos, &a_format);
        a_ended = i >= m_area.size() || m_area[i] == kDdfFieldTerminator;
        m_pos = std::min(i + 1, m_area.size());
        return true;
    }

    bool Binary(const DdfFormat &a_format) {
        if (a_format.width == 0) {
            // One digit k, k digits giving a bit count, then the bytes.
            AlignToByte();
            if (m_pos >= m_area.size())
                return false;
            const int digits = m_area[m_pos] - '0';
            int32_t bits = 0;
            if (digits < 0 || digits > 9 ||
                !ddfReadNumber(m_area, m_pos + 1, static_cast<size_t>(digits), bits))
                return false;
            const size_t total = 1 + static_cast<size_t>(digits) + (bits + 7) / 8;
            if (total > kDdfWorkArea || total > m_area.size() - m_pos)
                return false;
            Slice(m_pos, total, &a_format);
            m_pos += total;
            return true;
        }
        // Bits, most significant first, from where the previous binary
        // subfield stopped; the value keeps them at the top of its bytes.
        const size_t width = a_format.width;
        const size_t bytesSpanned = (m_bits + width + 7) / 8;
        if ((width + 7) / 8 > kDdfWorkArea || bytesSpanned > m_area.size() - m_pos)
            return false;
        const size_t size = (width + 7) / 8;
        if (m_bits == 0 && width % 8 == 0) {
            Slice(m_pos, size, &a_format);
        } else {
            const size_t start = m_values.size();
            m_values.append(size, '\0');
            for (size_t bit = 0; bit < width; ++bit) {
                const size_t source = m_bits + bit;
                const auto byte = static_cast<unsigned char>(m_area[m_pos + source / 8]);
                if ((byte >> (7 - source % 8)) & 1)
                    m_values[start + bit / 8] =
                        static_cast<char>(m_values[start + bit / 8] | (0x80 >> (bit % 8)));
            }
            Add(false, start, size, &a_format, DdfSubfield::Value);
        }
        const size_t consumed = m_bits + width;
        m_pos += consumed / 8;
        m_bits = consumed % 8;
        return true;
    }

    std::string_view m_area;
    std::vector<DdfSubfield> &m_out;
    std::string &m_values;
    size_t m_pos = 0;
    size_t m_bits = 0; // bits of the byte at m_pos already read
    size_t m_entry = 0;
    const DdfFieldDesc *m_desc = nullptr;
    size_t m_valueCount = 0;
    size_t m_fieldStart = 0;
    size_t m_fieldEnd = 0;
};

// Reads and decodes the next data record; false when there is none or it is
// broken (a_ended tells the end of the file apart).
bool ReadDataRecord(DdfFile &a_file, bool &a_ended) {
    a_file.subfields.clear();
    a_file.values.clear();
    a_file.nextSubfield = 0;
    a_file.nextInRun = 0;
    if (a_file.AtEnd()) {
        a_ended = true;
        return false;
    }
    DdfLeader &leader = a_file.recordLeader;
    if (!a_file.reuse) {
        bool shortRead = false;
        if (!ddfReadLeaderAndDirectory(a_file, false, leader, a_file.directory, shortRead))
            return false;
        if ((leader.identifier != 'D' && leader.identifier != 'R') ||
            leader.sizeOfTag != a_file.leader.sizeOfTag)
            return false;
        a_file.reuse = leader.identifier == 'R';
        // Fields follow the order of the descriptive record, beginning with
        // the record identifier field.
        if (a_file.leader.level <= 2) {
            if (ddfTagValue(a_file.directory.front().tag) != 1)
                return false;
            size_t from = 0;
            for (const DdfDirEntry &entry : a_file.directory)
                if (!a_file.FindDescription(entry.tag, from, &from))
                    return false;
        }
    }
    if (!a_file.ReadBytes(static_cast<size_t>(leader.recordLength - leader.baseAddress),
                          a_file.area))
        return false;
    FieldDecoder decoder(a_file.area, a_file.subfields, a_file.values);
    for (size_t i = 0; i < a_file.directory.size(); ++i) {
        const DdfFieldDesc *desc = a_file.FindDescription(a_file.directory[i].tag);
        if (desc == nullptr || !decoder.Field(*desc, a_file.directory[i], i))
            return false;
    }
    // The buffers are complete now, so the runs can point into them.
    for (DdfSubfield &run : a_file.subfields) {
        run.bytes = (run.inArea ? a_file.area : a_file.values).data() + run.offset;
        run.tag = a_file.directory[run.entry].tag;
    }
    return true;
}

// The labels at a value's place, one per list, joined with '!': the first
// list moves fastest and every list starts again when it runs out.
void LabelText(const DdfFieldDesc &a_desc, size_t a_valueIndex, std::string &a_text) {
    a_text.clear();
    size_t place = a_valueIndex;
    for (size_t i = 0; i < a_desc.labels.size(); ++i) {
        const auto &list = a_desc.labels[i];
        if (i > 0)
            a_text += '!';
        a_text += list[place % list.size()];
        place /= list.size();
    }
}

// Whether the NUL-terminated a_other is a_tag, without measuring it first.
bool SameTag(std::string_view a_tag, const char *a_other) {
    for (size_t i = 0; i < a_tag.size(); ++i)
        if (a_other[i] != a_tag[i] || a_other[i] == '\0')
            return false;
    return a_other[a_tag.size()] == '\0';
}

} // namespace

int ddfReadSubfield(FILE *a_fp, std::span<char> a_tag, char &a_leaderId, std::span<char> a_value,
                    int &a_length, int &a_status) {
    a_status = DDF_FAILED;
    DdfFile *file = ddfFindFile(a_fp);
    if (file == nullptr || !file->loaded)
        return 0;
    if (file->ended) {
        a_status = DDF_FILE_END;
        return 0;
    }
    if (file->nextSubfield >= file->subfields.size()) {
        // A record that yields no subfield, or that is read without moving
        // through the file (an 'R' record with an empty field area), would
        // be read again without end: either fails the read.
        bool ended = false;
        const int64_t start = file->Position();
        if (!ReadDataRecord(*file, ended) || file->subfields.empty() || file->Position() == start) {
            file->subfields.clear();
            file->ended = ended;
            a_status = ended ? DDF_FILE_END : DDF_FAILED;
            return 0;
        }
    }
    const std::vector<DdfSubfield> &all = file->subfields;
    const size_t run = file->nextSubfield;
    const size_t inRun = file->nextInRun;
    const DdfSubfield &subfield = all[run];
    // Runs lie inside their buffer by construction.
    const std::string_view bytes(subfield.bytes + inRun * subfield.size, subfield.size);
    if (!ddfCopyOut(subfield.tag, a_tag) || !ddfCopyOut(bytes, a_value))
        return 0;
    const bool lastOfRun = inRun + 1 == subfield.count;
    file->nextSubfield = lastOfRun ? run + 1 : run;
    file->nextInRun = lastOfRun ? 0 : inRun + 1;

    int status = DDF_IN_FIELD;
    if (run == 0 && inRun == 0)
        status = DDF_RECORD_START;
    else if (inRun == 0 && all[run - 1].entry != subfield.entry)
        status = DDF_FIELD_START;
    if (lastOfRun) {
        if (run + 1 == all.size()) {
            status = file->AtEnd() ? DDF_FILE_END : DDF_RECORD_END;
            file->ended = status == DDF_FILE_END;
        } else if (all[run + 1].entry != subfield.entry && status != DDF_RECORD_START) {
            status = DDF_FIELD_END;
        }
    }
    a_leaderId = file->recordLeader.identifier;
    a_length = subfield.kind == DdfSubfield::Value ? static_cast<int>(subfield.size) : 0;
    a_status = status;
    return 1;
}

int ddfCheckSubfield(FILE *a_fp, const char *a_tag, std::span<char> a_label,
                     std::span<char> a_format) {
    DdfFile *file = ddfFindFile(a_fp);
    if (file == nullptr || a_tag == nullptr)
        return 0;
    // The run of the subfield read last, and its place in the run.
    const DdfSubfield *current = nullptr;
    size_t inRun = 0;
    if (file->nextInRun > 0) {
        current = &file->subfields[file->nextSubfield];
        inRun = file->nextInRun - 1;
    } else if (file->nextSubfield > 0 && file->nextSubfield <= file->subfields.size()) {
        current = &file->subfields[file->nextSubfield - 1];
        inRun = current->count - 1;
    }
    // Usually the tag is the current field's own.
    if ((current == nullptr || !SameTag(current->tag, a_tag)) && !file->FindDescription(a_tag))
        return 0;
    std::string_view label, format;
    if (current) {
        const DdfSubfield &subfield = *current;
        switch (subfield.kind) {
        case DdfSubfield::DimensionCount:
            label = "NUMBER OF DIMENSIONS";
            format = "I";
            break;
        case DdfSubfield::DimensionLength:
            label = "DIMENSION LENGTH";
            format = "I";
            break;
        case DdfSubfield::Value:
            const size_t valueIndex = subfield.valueIndex + inRun;
            const size_t cycle = subfield.desc->labelCycle;
            const size_t place = cycle == 1 ? 0 : cycle == 0 ? valueIndex : valueIndex % cycle;
            if (cycle == 0 || file->labelDesc != subfield.desc || file->labelPlace != place) {
                LabelText(*subfield.desc, valueIndex, file->label);
                file->labelDesc = subfield.desc;
                file->labelPlace = place;
            }
            label = file->label;
            if (subfield.format)
                format = subfield.format->text;
            break;
        }
    }
    return ddfCopyOut(label, a_label) && ddfCopyOut(format, a_format) ? 1 : 0;
}
