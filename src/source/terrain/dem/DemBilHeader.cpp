#include "source/terrain/dem/DemBilHeader.h"

#include "Shared1/dataio/EAsciiFileReader.h"
#include "Shared1/filesystem/NativePath.h"
#include "source/terrain/dem/DemFiles.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

// Calls a_take with each line's upper-cased keyword, the reader's cursor
// behind it; false when the file does not open.
bool ForEachBilKeyword(
    const std::string &a_path,
    const std::function<void(const std::string &, zyl::EAsciiFileReader &)> &a_take) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(a_path, native))
        return false;
    zyl::EAsciiFileReader reader;
    if (!reader.OpenStd(native.string()))
        return false;
    std::string keyword;
    while (reader.ReadLine()) {
        if (!reader.ReadStdString(keyword))
            continue;
        std::transform(keyword.begin(), keyword.end(), keyword.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        a_take(keyword, reader);
    }
    return true;
}

} // namespace

bool dmiReadBilHeader(const std::string &a_path, demheaderrec &a_header) {
    bool noDataGiven = false;
    const bool opened =
        ForEachBilKeyword(a_path, [&](const std::string &keyword, zyl::EAsciiFileReader &reader) {
            if (keyword == "BYTEORDER") {
                std::string order;
                reader.ReadStdString(order);
                a_header.bigEndian = order == "M" || order == "m" ? 1 : 0;
            } else if (keyword == "NROWS") {
                reader.ReadInt(a_header.numRows);
            } else if (keyword == "NCOLS") {
                reader.ReadInt(a_header.numCols);
            } else if (keyword == "NBITS") {
                reader.ReadInt(a_header.bitsPerValue);
            } else if (keyword == "PIXELTYPE") {
                std::string type;
                reader.ReadStdString(type);
                std::transform(type.begin(), type.end(), type.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                if (type == "SIGNEDINT")
                    a_header.pixelType = kBilPixelSigned;
                else if (type == "FLOAT")
                    a_header.pixelType = kBilPixelFloat;
            } else if (keyword == "ZY_NODATA" || keyword == "NODATA") {
                noDataGiven = reader.ReadDouble(a_header.noDataValue);
            }
        });
    // Without a no-data keyword only the 65535 code marks missing cells;
    // a value of 0 is an elevation.
    if (!noDataGiven)
        a_header.noDataValue = 65535;
    return opened;
}

bool dmiReadBilGeoref(const std::string &a_path, demheaderrec &a_header) {
    double ulxmap = 0, ulymap = 0, xdim = 0, ydim = 0;
    unsigned found = 0;
    ForEachBilKeyword(a_path, [&](const std::string &keyword, zyl::EAsciiFileReader &reader) {
        if (keyword == "ULXMAP" && reader.ReadDouble(ulxmap))
            found |= 1;
        else if (keyword == "ULYMAP" && reader.ReadDouble(ulymap))
            found |= 2;
        else if (keyword == "XDIM" && reader.ReadDouble(xdim))
            found |= 4;
        else if (keyword == "YDIM" && reader.ReadDouble(ydim))
            found |= 8;
    });
    if (found != 15)
        return false;
    a_header.xMin = ulxmap - xdim / 2;
    a_header.yMax = ulymap + ydim / 2;
    a_header.xMax = (a_header.numCols - 1.0) * xdim + a_header.xMin;
    a_header.yMin = a_header.yMax - (a_header.numRows - 1.0) * ydim;
    a_header.dx = xdim;
    a_header.dy = ydim;
    a_header.numProfiles = a_header.numCols;
    a_header.filePath = a_path;
    return true;
}

bool dmiReadBilWorldFile(const std::string &a_path, demheaderrec &a_header) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(dmiReplaceExtension(a_path, ".blw"), native))
        return false;
    zyl::EAsciiFileReader reader;
    if (!reader.OpenStd(native.string()))
        return false;
    double lines[6] = {};
    for (double &value : lines)
        if (reader.ReadLine())
            reader.ReadDouble(value);
    a_header.dx = lines[0];
    a_header.dy = lines[3];
    a_header.xMin = lines[4] + a_header.dx / 2;
    a_header.yMax = lines[5] + a_header.dy / 2;
    a_header.xMax = (a_header.numCols - 1.0) * a_header.dx + a_header.xMin;
    a_header.yMin = (a_header.numRows - 1.0) * a_header.dy + a_header.yMax;
    a_header.numProfiles = a_header.numCols;
    a_header.filePath = a_path;
    return true;
}
