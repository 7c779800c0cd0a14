// A VERTCON grid file: its header read and points converted through it, in
// and around the area the header claims and at fixed places in the United
// States, by the cell reader and by the datum conversion.
#include "FuzzTarget.h"

#include "Shared1/latlon/LaGridFiles.h"
#include "Shared1/latlon/LaUnits.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace {

uint32_t Word(const uint8_t *a_bytes, size_t a_size, size_t a_offset) {
    uint32_t word = 0;
    if (a_offset + 4 <= a_size)
        std::memcpy(&word, a_bytes + a_offset, 4);
    return word;
}

float Real(const uint8_t *a_bytes, size_t a_size, size_t a_offset) {
    const uint32_t word = Word(a_bytes, a_size, a_offset);
    float real;
    std::memcpy(&real, &word, 4);
    return real;
}

// A grid of one tiny cell at 180 degrees east and 90 degrees south, which
// the reader is made to remember before each input, so that what it
// remembers of the input before cannot hide the file.
const std::string &ResetGrid() {
    static const std::string path = [] {
        const int32_t columns = 30, rows = 3;
        std::string bytes(static_cast<size_t>((columns + 1) * 4 * (rows + 1)), '\0');
        const float header[] = {-180.0f, 1e-6f, -90.0f, 1e-6f};
        std::memcpy(bytes.data() + 64, &columns, 4);
        std::memcpy(bytes.data() + 68, &rows, 4);
        std::memcpy(bytes.data() + 76, header, sizeof header);
        return yvd_fuzz::WriteScratchFile(
            "reset.94", reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static std::string current;
    zyl::LaGridFiles &grids = zyl::LaGridFiles::Instance();
    // Every grid name opens the current file; nothing asks.
    grids.SetDoNotAsk(true);
    grids.findGridFile = [](const std::string &, std::ifstream &a_file) {
        a_file.open(current, std::ios::binary);
        return a_file.is_open();
    };
    current = ResetGrid();
    double corners[4], column = 0, row = 0;
    int columnIndex = 0, rowIndex = 0;
    if (!grids.ReadVertconCell("reset.94", 180 + 0.5e-6, -90 + 0.5e-6, 0, corners, column, row,
                               columnIndex, rowIndex))
        yvd_fuzz::Fail("the reset grid does not read");
    current = yvd_fuzz::WriteScratchFile("grid.94", data, size);

    // Points where the header (either byte order) puts the grid: its corner,
    // inside its first cells and beyond its far side.
    const double xmin = Real(data, size, 76), dx = Real(data, size, 80);
    const double ymin = Real(data, size, 84), dy = Real(data, size, 88);
    const double columns = static_cast<int32_t>(Word(data, size, 64));
    const double rows = static_cast<int32_t>(Word(data, size, 68));
    const double points[][2] = {{xmin + 360 + dx * 0.5, ymin + dy * 0.5},
                                {xmin + 360 + dx * 1.25, ymin + dy * 1.75},
                                {xmin + 360 + dx * (columns - 1.5), ymin + dy * (rows - 1.5)},
                                {xmin + 360 + dx * columns, ymin + dy * rows},
                                {xmin + 360, ymin},
                                {360 - 111.7, 40.2},
                                {360 - 77.0, 38.9}};
    for (const auto &point : points) {
        // Twice: the second read may come from the cell remembered.
        grids.ReadVertconCell("vertconw.94", point[0], point[1], 0, corners, column, row,
                              columnIndex, rowIndex);
        grids.ReadVertconCell("vertconw.94", point[0], point[1], 5, corners, column, row,
                              columnIndex, rowIndex);
        Pt3d converted(point[0] - 360, point[1], 10);
        grids.ConvertVerticalDatum(converted, GM_PRJ_UNIT_METERS, 1, GM_PRJ_UNIT_US_FEET);
    }
    return 0;
}
