#include "source/terrain/dem/DemDted.h"

#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemFiles.h"

#include <cmath>
#include <string>

namespace {

// A fixed-width number of the header block; -1 when it holds no digits.
int DtedBlockInteger(const dmDtedEntry &a_entry, int a_offset, int a_length) {
    int value = 0;
    bool any = false;
    for (int i = 0; i < a_length; ++i) {
        const char c = a_entry.headerBlock[a_offset + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        any = true;
    }
    return any ? value : -1;
}

// Degrees of a DDMMSSH or DDDMMSSH text of a_degreeDigits degree digits.
double DtedCornerDegrees(const char *a_text, int a_degreeDigits, bool a_latitude) {
    const auto number = [a_text](int offset, int length) {
        return std::stod(std::string(a_text + offset, static_cast<std::size_t>(length)));
    };
    double degrees = 0;
    try {
        degrees = number(0, a_degreeDigits) + number(a_degreeDigits, 2) / 60 +
                  number(a_degreeDigits + 2, 2) / 3600;
    } catch (const std::exception &) {
        return 0;
    }
    const char hemisphere = a_text[a_degreeDigits + 4];
    const bool negative = a_latitude ? (hemisphere == 'S' || hemisphere == 's')
                                     : !(hemisphere == 'E' || hemisphere == 'e');
    return negative ? -degrees : degrees;
}

} // namespace

std::vector<dmDtedEntry> &dmDtedTable() {
    static std::vector<dmDtedEntry> table;
    return table;
}

char &dmDtedLevel() {
    static char level = '0';
    return level;
}

std::int32_t dmiDtedLevelMultiple(char a_level) {
    return a_level == '1' ? 1201 : a_level == '2' ? 3601 : 121;
}

int dmiReadDTEDHeaderBlock(dmDtedEntry &a_entry) {
    if (std::fseek(a_entry.file.get(), 0, SEEK_SET) != 0)
        return 0;
    return std::fread(a_entry.headerBlock.data(), 1, a_entry.headerBlock.size(),
                      a_entry.file.get()) == a_entry.headerBlock.size()
               ? 1
               : 0;
}

void dmiDTEDCornerToProject(const char *a_latitude, const char *a_longitude, double &a_x,
                            double &a_y, int &a_zone) {
    const double latitude = DtedCornerDegrees(a_latitude, 2, true);
    const double longitude = DtedCornerDegrees(a_longitude, 3, false);
    LaGetLatlon().LatLonToUTMZone(latitude, longitude, a_x, a_y, &a_zone);
}

int dmiReadDTEDHeader(const std::string &a_path, demheaderrec &a_header, dmDtedEntry &a_entry) {
    a_entry.file = dmiOpenFile(a_path, "rb");
    if (!a_entry.file) {
        dmiShowMessage(gnMessageInformation, "Cannot open DTED file.");
        return 0;
    }
    if (!dmiReadDTEDHeaderBlock(a_entry)) {
        dmiShowMessage(gnMessageError, "Error reading the DTED file. Header information not "
                                       "read! (Check read permissions on current device ");
        return 0;
    }
    a_header.numCols = DtedBlockInteger(a_entry, 365, 4);
    a_header.numRows = DtedBlockInteger(a_entry, 361, 4);
    a_entry.recordCount = a_header.numCols;
    const char level = a_entry.headerBlock[143];
    if (dmImportRasters().empty()) {
        dmDtedLevel() = level;
    } else if (level != dmDtedLevel()) {
        dmiShowMessage(gnMessageError, "DTEDs are not the same format!");
        return 0;
    }
    // A record holds an 8-byte head, the posts of one longitude line and a
    // 4-byte checksum.
    a_entry.pointsPerRecord = a_header.numRows;
    a_entry.recordLength = a_header.numRows > 0 ? 12 + 2 * a_header.numRows : 0;
    a_entry.record.assign(static_cast<std::size_t>(a_entry.recordLength), 0);

    const char *block = a_entry.headerBlock.data();
    int zone = -1;
    dmiDTEDCornerToProject(block + 299, block + 306, a_header.xMin, a_header.yMax, zone);
    dmiDTEDCornerToProject(block + 329, block + 336, a_header.xMax, a_header.yMin, zone);
    a_header.coordSys->m_zone = zone;
    if (a_header.numCols > 0 && a_header.numRows > 0) {
        a_header.dx = std::fabs(a_header.xMin - a_header.xMax) / a_header.numCols;
        a_header.dy = std::fabs(a_header.yMax - a_header.yMin) / a_header.numRows;
    }
    return 1;
}

bool dmiReadDTEDRecord(dmDtedEntry &a_entry, std::int32_t a_index) {
    const std::int64_t offset =
        std::int64_t{a_index} * a_entry.recordLength + a_entry.firstRecordOffset;
    if (fseeko(a_entry.file.get(), offset, SEEK_SET) != 0 ||
        std::fread(a_entry.record.data(), 1, a_entry.record.size(), a_entry.file.get()) !=
            a_entry.record.size()) {
        dmiShowMessage(gnMessageError, "Error reading record " + std::to_string(a_index));
        return false;
    }
    return true;
}

std::optional<float> dmiDtedElevation(const dmDtedEntry &a_entry, std::int32_t a_post) {
    const unsigned char high = a_entry.record[8 + 2 * static_cast<std::size_t>(a_post)];
    const unsigned char low = a_entry.record[9 + 2 * static_cast<std::size_t>(a_post)];
    const int magnitude = ((high & 0x7F) << 8) | low;
    const int value = (high & 0x80) ? -magnitude : magnitude;
    if (value == -32767)
        return std::nullopt;
    return static_cast<float>(value);
}
