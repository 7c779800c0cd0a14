#include "source/terrain/dem/DemCellReaders.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnSetProgress.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemUsgsHeader.h"
#include "source/terrain/dem/demrecord.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The next line up to and including its line feed, at most a_limit
// characters; false at the end of the file.
bool ReadUsgsLine(std::FILE *a_file, std::size_t a_limit, std::string &a_line) {
    a_line.clear();
    int c = 0;
    while (a_line.size() < a_limit && (c = std::fgetc(a_file)) != EOF) {
        a_line.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !a_line.empty();
}

bool IsUsgsSeparator(char a_char) {
    return a_char == ' ' || a_char == '\t' || a_char == '\r' || a_char == '\n' || a_char == ',';
}

// Takes the next word off the front of a_rest.
std::string TakeUsgsWord(std::string &a_rest) {
    std::size_t start = 0;
    while (start < a_rest.size() && IsUsgsSeparator(a_rest[start]))
        ++start;
    std::size_t end = start;
    while (end < a_rest.size() && !IsUsgsSeparator(a_rest[end]))
        ++end;
    std::string word = a_rest.substr(start, end - start);
    a_rest.erase(0, end);
    return word;
}

// The profile's B record head.
struct UsgsProfileHead {
    int count = 0; // elevations in the profile
    double x = 0, y = 0, datum = 0;
    bool bad = false;
};

UsgsProfileHead ReadUsgsProfileHead(std::string &a_rest, double a_noData) {
    UsgsProfileHead head;
    int ids[4] = {};
    for (int &id : ids) {
        const auto value = dmiUsgsInt(TakeUsgsWord(a_rest));
        head.bad |= !value;
        id = value.value_or(0);
    }
    head.count = ids[2];
    head.bad |= ids[3] != 1;
    std::string xWord = TakeUsgsWord(a_rest);
    std::string yWord;
    if (xWord.size() > 24) {
        yWord = xWord.substr(xWord.size() - 24);
        xWord.resize(xWord.size() - 24);
    } else {
        yWord = TakeUsgsWord(a_rest);
    }
    const auto x = dmiUsgsReal(xWord), y = dmiUsgsReal(yWord);
    const auto datum = dmiUsgsReal(TakeUsgsWord(a_rest));
    head.bad |= !x || !y || !datum;
    // Rounded down from half-way: truncation would move western profiles
    // (negative X) one unit east.
    head.x = std::floor(x.value_or(0) + 0.5);
    head.y = y.value_or(0);
    head.datum = datum.value_or(0);

    // The minimum and maximum elevations; a maximum run together with the
    // first elevation (a no-data value) gives that elevation back.
    const std::string minimum = TakeUsgsWord(a_rest);
    if (minimum.size() <= 24) {
        const std::string maximum = TakeUsgsWord(a_rest);
        const std::string noDataText = std::to_string(static_cast<long long>(a_noData));
        const std::size_t at = maximum.find(noDataText);
        if (at != std::string::npos)
            a_rest.insert(0, maximum.substr(at));
    }
    // The first elevation must end at the sixth character.
    std::size_t end = 0;
    while (end < a_rest.size() && a_rest[end] == ' ')
        ++end;
    for (int i = 0; i < 6 && end < a_rest.size() && a_rest[end] != ' '; ++i)
        ++end;
    if (end < 6)
        a_rest.insert(0, 6 - end, ' ');
    else
        a_rest.erase(0, end - 6);
    return head;
}

std::optional<double> UsgsElevationField(const std::string &a_line, std::size_t a_field) {
    if (a_field * 6 >= a_line.size())
        return std::nullopt;
    return dmiUsgsReal(std::string_view(a_line).substr(a_field * 6, 6));
}

} // namespace

bool dmiReadUsgsCells(std::FILE *a_file, const demheaderrec &a_raster, DemCellTarget &a_target) {
    dmImportWindowRec &window = a_target.window;
    zyl::dem::demrecord &dem = a_target.dem;
    const std::int64_t n = a_target.thinning;
    const double dx = std::fabs(a_raster.dx), dy = std::fabs(a_raster.dy);
    double unitFactor = 1;
    if (a_target.elevationUnit == 0 && a_raster.elevUnitsCode == 1)
        unitFactor = 0.3048;
    else if (a_target.elevationUnit == 1 && a_raster.elevUnitsCode == 2)
        unitFactor = 3.28084;
    const std::int32_t progressStep = std::max(1, a_raster.numProfiles / 20);
    std::string line;
    for (std::int32_t p = 0; p < a_raster.numProfiles; ++p) {
        if (p % progressStep == 0)
            gnSetProgress(double(p) / a_raster.numProfiles, nullptr, GN_PROGRESS_UPDATE, false);
        int c = 0;
        while ((c = std::fgetc(a_file)) == ' ' || c == '\n')
            ;
        if (c != EOF)
            std::ungetc(c, a_file);
        ReadUsgsLine(a_file, 1019, line);
        UsgsProfileHead head = ReadUsgsProfileHead(line, a_raster.noDataValue);
        int read = 0;
        std::size_t fieldLimit = 146;
        while (!head.bad && read < head.count) {
            std::size_t field = 0;
            for (; field < fieldLimit && read < head.count; ++field) {
                const std::optional<double> v = UsgsElevationField(line, field);
                if (!v)
                    break;
                const std::int64_t k = read++;
                if (p % n != 0 || k % n != 0)
                    continue;
                const double value = *v * a_raster.dz * unitFactor;
                const double columnAt = (head.x - window.west) / dx + 0.5;
                const double rowAt = (dy * k + head.y - window.south) / dy + 0.5;
                if (!(std::fabs(columnAt) < 1e15 && std::fabs(rowAt) < 1e15)) {
                    head.bad = true;
                    break;
                }
                const std::int64_t column = static_cast<std::int64_t>(columnAt) / n;
                const std::int64_t row = static_cast<std::int64_t>(rowAt) / n;
                if (column == 0 && head.x > window.west)
                    window.west = head.x;
                if (row == 0 && head.y > window.south)
                    window.south = head.y;
                if (head.datum + value <= FLT_MAX && row >= 0 && row < dem.NumRows() &&
                    column >= 0 && column < dem.NumCols() &&
                    std::fabs(*v - a_raster.noDataValue) > 1e-12)
                    dem.cells[static_cast<std::int32_t>(column)][static_cast<std::int32_t>(row)]
                        .SetElevation(static_cast<float>(head.datum + value));
            }
            if (read >= head.count || head.bad)
                break;
            // A profile that ends before its count of elevations is broken.
            if (!ReadUsgsLine(a_file, 1024, line)) {
                head.bad = true;
                break;
            }
            fieldLimit = 170;
        }
        if (head.bad) {
            dmiShowMessage(gnMessageWarning,
                           "There was an error in processing the raster cells: Profile " +
                               std::to_string(p + 1) + ", Elevation " + std::to_string(read - 1) +
                               ".  Check your USGS raster file.");
            return false;
        }
    }
    return true;
}
