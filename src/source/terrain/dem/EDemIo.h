#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The two stages of a DEM import: the headers of the chosen files, then the
// cells of the accepted ones into one new DEM.
class EDemIo {
  public:
    // Appends the accepted rasters to dmImportRasters and returns how many;
    // a_fileNames keeps only the accepted names. For kind 5 a_resolvedKind
    // becomes 0 (native USGS) or 4 (SDTS).
    static int ReadDemHeaders(std::int32_t a_kind, const std::string &a_folder,
                              std::vector<std::string> &a_fileNames, std::int32_t &a_resolvedKind);
    // Reads the listed rasters into a new DEM that covers dmImportWindow,
    // keeping every a_thinning-th cell, adds it to the DEM list and makes it
    // active; 1 when a DEM was added. a_elevationUnit: 0 meters, 1 feet.
    static int ReadDemData(std::int32_t a_thinning, std::int32_t a_elevationUnit,
                           std::int32_t a_kind);
};

// The most cells a raster or an imported DEM may have; larger counts come
// from damaged or forged headers.
inline constexpr std::int64_t kDemMaxCells = std::int64_t{1} << 30;
