#pragma once
// Datum-shift grids in the published VERTCON layout, made in memory and
// served to the grid access from a scratch folder.
#include "Shared1/latlon/LaGridFiles.h"
#include "support/TestFiles.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace yvd_test {

// A word of a grid file in its byte order.
inline std::string GridWord(uint32_t bits, bool bigEndian) {
    if (bigEndian)
        bits =
            ((bits & 0xFF) << 24) | ((bits & 0xFF00) << 8) | ((bits >> 8) & 0xFF00) | (bits >> 24);
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &bits, 4);
    return bytes;
}

inline std::string GridReal(float f, bool bigEndian) {
    return GridWord(std::bit_cast<uint32_t>(f), bigEndian);
}

// The header's 96 bytes: a text, the counts, the corner and the spacing.
inline std::string GridHeader(float xmin, float ymin, float spacing, int32_t columns, int32_t rows,
                              bool bigEndian) {
    return std::string(64, ' ') + GridWord(columns, bigEndian) + GridWord(rows, bigEndian) +
           GridWord(1, bigEndian) + GridReal(xmin, bigEndian) + GridReal(spacing, bigEndian) +
           GridReal(ymin, bigEndian) + GridReal(spacing, bigEndian) + GridReal(0.0f, bigEndian);
}

// A grid in the published VERTCON layout: records of NC + 1 words, the
// header first.
inline std::string GridBytes(float xmin, float ymin, int columns, int rows,
                             const std::function<float(int row, int column)> &value,
                             bool bigEndian) {
    std::string bytes = GridHeader(xmin, ymin, 1.0f, columns, rows, bigEndian);
    bytes.resize((columns + 1) * 4, '\0');
    for (int row = 1; row <= rows; ++row) {
        bytes += GridWord(0, bigEndian);
        for (int column = 1; column <= columns; ++column)
            bytes += GridReal(value(row, column), bigEndian);
    }
    return bytes;
}

// For its life the grid access finds its files in the folder, and the
// files opened are counted.
class ServedVertconGrids {
  public:
    ServedVertconGrids() : m_savedFinder(zyl::LaGridFiles::Instance().findGridFile) {
        zyl::LaGridFiles &files = zyl::LaGridFiles::Instance();
        files.SetDoNotAsk(false);
        files.findGridFile = [this](const std::string &name, std::ifstream &file) {
            ++opened[name];
            file.open(folder.Path() / name, std::ios::binary);
            return file.is_open();
        };
    }
    ~ServedVertconGrids() { zyl::LaGridFiles::Instance().findGridFile = m_savedFinder; }
    ServedVertconGrids(const ServedVertconGrids &) = delete;
    ServedVertconGrids &operator=(const ServedVertconGrids &) = delete;

    // The grid of that place in the search order.
    void Write(int index, const std::string &bytes) {
        folder.Write(zyl::kLaVertconGrids[index].file, bytes);
    }

    ScratchFolder folder;
    std::map<std::string, int> opened;

  private:
    std::function<bool(const std::string &, std::ifstream &)> m_savedFinder;
};

} // namespace yvd_test
