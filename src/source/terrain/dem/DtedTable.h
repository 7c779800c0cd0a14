#pragma once

#include "source/terrain/dem/DemFiles.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr std::int64_t kDtedHeaderBlockSize = 3428;

// One DTED raster of the running import, parallel to its header in
// dmImportRasters.
struct dmDtedEntry {
    DemFile file;
    std::vector<unsigned char> record;
    std::int32_t recordCount = 0;
    std::int32_t recordLength = 0;
    std::int32_t pointsPerRecord = 0;
    std::int64_t firstRecordOffset = kDtedHeaderBlockSize;
    std::array<char, kDtedHeaderBlockSize> headerBlock{};
};

std::vector<dmDtedEntry> &dmDtedTable();
