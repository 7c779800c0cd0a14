#include "source/terrain/dem/DemAsciiHeaders.h"

#include "Shared1/dataio/EAsciiFileReader.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemFiles.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 11> kArcKeywords{
    "ncols",    "nrows", "xllcorner", "xllcenter",    "yllcorner", "yllcenter",
    "cellsize", "xdim",  "ydim",      "nodata_value", "byteorder"};
constexpr std::array<std::string_view, 8> kGrassKeywords{
    "proj:", "zone:", "north:", "south:", "east:", "west:", "rows:", "cols:"};

template <std::size_t N>
int ClassifyDemKeyword(zyl::EAsciiFileReader &a_reader,
                       const std::array<std::string_view, N> &a_keywords) {
    std::string word;
    if (!a_reader.ReadStdString(word) || word.size() > 255)
        return static_cast<int>(N);
    for (char &c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < N; ++i)
        if (word == a_keywords[i])
            return static_cast<int>(i);
    return static_cast<int>(N);
}

// What the Arc and GridFloat headers have in common: the keywords seen.
struct ArcKeywordsSeen {
    bool xllcorner = false;
    bool yllcorner = false;
    bool dy = false;
};

// Takes the value of an Arc keyword; false for the keywords that carry none.
bool TakeArcValue(int a_code, zyl::EAsciiFileReader &a_reader, demheaderrec &a_header,
                  ArcKeywordsSeen &a_seen) {
    switch (a_code) {
    case kArcNcols:
        a_reader.ReadInt(a_header.numCols);
        return true;
    case kArcNrows:
        a_reader.ReadInt(a_header.numRows);
        return true;
    case kArcXllcorner:
    case kArcXllcenter:
        a_reader.ReadDouble(a_header.xMin);
        a_seen.xllcorner = a_code == kArcXllcorner;
        return true;
    case kArcYllcorner:
    case kArcYllcenter:
        a_reader.ReadDouble(a_header.yMin);
        a_seen.yllcorner = a_code == kArcYllcorner;
        return true;
    case kArcCellsize:
        a_reader.ReadDouble(a_header.dx);
        a_header.dy = a_header.dx;
        a_seen.dy = true;
        return true;
    case kArcXdim:
        a_reader.ReadDouble(a_header.dx);
        return true;
    case kArcYdim:
        a_reader.ReadDouble(a_header.dy);
        a_seen.dy = true;
        return true;
    case kArcNodataValue:
        a_reader.ReadDouble(a_header.noDataValue);
        return true;
    default:
        return false;
    }
}

// Lower-left corners become centres and the upper-right centres follow.
void FinishArcExtents(demheaderrec &a_header, const ArcKeywordsSeen &a_seen) {
    const double dy = a_seen.dy ? a_header.dy : a_header.dx;
    if (a_seen.xllcorner)
        a_header.xMin += a_header.dx / 2;
    if (a_seen.yllcorner)
        a_header.yMin += dy / 2;
    a_header.xMax = (a_header.numCols - 1.0) * a_header.dx + a_header.xMin;
    a_header.yMax = (a_header.numRows - 1.0) * dy + a_header.yMin;
}

} // namespace

int dmiClassifyArcKeyword(zyl::EAsciiFileReader &a_reader) {
    return ClassifyDemKeyword(a_reader, kArcKeywords);
}

int dmiClassifyGRASSKeyword(zyl::EAsciiFileReader &a_reader) {
    return ClassifyDemKeyword(a_reader, kGrassKeywords);
}

int dmReadArcHeader(zyl::EAsciiFileReader &a_reader, demheaderrec &a_header) {
    ArcKeywordsSeen seen;
    while (a_reader.ReadLine()) {
        const int code = dmiClassifyArcKeyword(a_reader);
        if (code == kArcByteorder)
            continue;
        if (!TakeArcValue(code, a_reader, a_header, seen)) {
            dmiShowMessage(gnMessageError, "Error Reading Arc ASCII Grid file");
            return 1;
        }
        if (code == kArcNodataValue) {
            FinishArcExtents(a_header, seen);
            return 0;
        }
    }
    return 1;
}

void dmiReadGridfloatHeader(zyl::EAsciiFileReader &a_reader, demheaderrec &a_header) {
    ArcKeywordsSeen seen;
    while (a_reader.ReadLine()) {
        const int code = dmiClassifyArcKeyword(a_reader);
        if (code == kArcByteorder) {
            std::string order;
            a_reader.ReadStdString(order);
            a_header.bigEndian = order == "LSBFIRST" ? 0 : 1;
        } else {
            TakeArcValue(code, a_reader, a_header, seen);
        }
    }
    // GridFloat cells are square: the x size serves y too.
    seen.dy = false;
    FinishArcExtents(a_header, seen);
}

int dmiReadGRASSHeader(zyl::EAsciiFileReader &a_reader, demheaderrec &a_header) {
    double north = 0, south = 0, east = 0, west = 0;
    unsigned seen = 0;
    constexpr unsigned kAllSix = 0x3F;
    int result = 1;
    while (seen != kAllSix && a_reader.ReadLine()) {
        const int code = dmiClassifyGRASSKeyword(a_reader);
        switch (code) {
        case kGrassProj:
            dmiShowMessage(
                gnMessageError,
                "Possible error Reading GRASS ASCII Grid file.  Projections are not read.");
            continue;
        case kGrassZone:
            dmiShowMessage(gnMessageError,
                           "Possible error Reading GRASS ASCII Grid file.  Zones are not read.");
            continue;
        case kGrassNorth:
            a_reader.ReadDouble(north);
            break;
        case kGrassSouth:
            a_reader.ReadDouble(south);
            break;
        case kGrassEast:
            a_reader.ReadDouble(east);
            break;
        case kGrassWest:
            a_reader.ReadDouble(west);
            break;
        case kGrassRows:
            a_reader.ReadInt(a_header.numRows);
            break;
        case kGrassCols:
            a_reader.ReadInt(a_header.numCols);
            break;
        default:
            dmiShowMessage(gnMessageError, "Error Reading GRASS ASCII Grid file");
            return 1;
        }
        seen |= 1u << (code - kGrassNorth);
    }
    if (seen == kAllSix) {
        a_header.dx = a_header.numCols != 0 ? std::fabs(east - west) / a_header.numCols : 0;
        a_header.dy = a_header.dx;
        result = 0;
    }
    north -= a_header.dy / 2;
    south += a_header.dy / 2;
    west += a_header.dx / 2;
    east -= a_header.dx / 2;
    a_header.yMax = north;
    a_header.yMin = south;
    a_header.xMax = east;
    a_header.xMin = west;
    return result;
}
