#include "source/terrain/dem/DemRasterType.h"

#include "Shared1/filesystem/PathParts.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

// The first line, at most 199 characters, without NUL bytes.
bool ReadRasterTypeLine(std::FILE *a_file, std::string &a_line) {
    a_line.clear();
    int c = 0;
    while (a_line.size() < 199 && (c = std::fgetc(a_file)) != EOF) {
        if (c == 0)
            continue;
        a_line.push_back(static_cast<char>(c));
        if (c == '\n' || c == '\r')
            break;
    }
    return !a_line.empty();
}

bool IsRasterTypeSeparator(char a_char) {
    return a_char == ' ' || a_char == ',' || a_char == '\t' || a_char == '\r' || a_char == '\n';
}

// The first word of a_line, quotes removed; a_rest is the text after it.
std::string FirstRasterTypeWord(const std::string &a_line, std::string_view &a_rest) {
    std::size_t pos = 0;
    while (pos < a_line.size() && IsRasterTypeSeparator(a_line[pos]))
        ++pos;
    std::string word;
    if (pos < a_line.size() && a_line[pos] == '"') {
        const std::size_t close = a_line.find('"', pos + 1);
        const std::size_t end = close == std::string::npos ? a_line.size() : close;
        word = a_line.substr(pos + 1, end - pos - 1);
        pos = close == std::string::npos ? end : close + 1;
    } else {
        const std::size_t start = pos;
        while (pos < a_line.size() && !IsRasterTypeSeparator(a_line[pos]))
            ++pos;
        word = a_line.substr(start, pos - start);
    }
    a_rest = std::string_view(a_line).substr(pos);
    return word;
}

std::string LowerRasterTypeText(std::string a_text) {
    std::transform(a_text.begin(), a_text.end(), a_text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return a_text;
}

} // namespace

std::int32_t dmGetRasterType(const std::string &a_path) {
    const std::string extension = LowerRasterTypeText(zyl_filesystem::Extension(a_path));
    DemFile file = dmiOpenFile(a_path, "r");
    if (!file)
        return -1;
    std::string line;
    ReadRasterTypeLine(file.get(), line);
    std::string_view rest;
    const std::string word = LowerRasterTypeText(FirstRasterTypeWord(line, rest));
    if (extension == "flt")
        return 6;
    if (extension == "adf")
        return 1;
    if (extension == "hdr")
        return word == "ncols" ? 6 : 7;
    if (word.empty()) {
        dmiShowMessage(gnMessageWarning, "Unreadable raster type.");
        return -1;
    }
    constexpr std::array<std::string_view, 7> arcWords{
        "ncols", "nrows", "xllcorner", "xllcenter", "yllcorner", "yllcenter", "cellsize"};
    if (std::find(arcWords.begin(), arcWords.end(), word) != arcWords.end()) {
        for (int i = 0; i < 10; ++i) {
            std::string_view ignored;
            if (!ReadRasterTypeLine(file.get(), line))
                return 1;
            const std::string next = LowerRasterTypeText(FirstRasterTypeWord(line, ignored));
            if (next.empty())
                return 1;
            if (next == "byteorder")
                return 6;
        }
        return 1;
    }
    if (word == "byteorder")
        return 6;
    constexpr std::array<std::string_view, 8> grassWords{
        "north:", "south:", "east:", "west:", "proj:", "zone:", "rows:", "cols:"};
    if (std::find(grassWords.begin(), grassWords.end(), word) != grassWords.end())
        return 2;
    // DTED files begin with their user header label, which has no line
    // break; without that mark a short first line is DTED too, and a USGS
    // A record runs on for its title and free text.
    if (word.rfind("uhl", 0) == 0)
        return 3;
    std::size_t restLength = rest.find_first_of("\r\n");
    if (restLength == std::string_view::npos)
        restLength = line.size() < 199 ? rest.size() : std::string_view::npos;
    return restLength < 41 ? 3 : 5;
}
