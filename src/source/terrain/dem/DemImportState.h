#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zyl {
class ECoordinateSystemOld;
}

// Import kinds of raster files.
enum : std::int32_t {
    kDemImportUsgsNative = 0,
    kDemImportArcAscii = 1,
    kDemImportGrass = 2,
    kDemImportDted = 3,
    kDemImportSdts = 4,
    kDemImportUsgs = 5,
    kDemImportGridFloat = 6,
    kDemImportBil = 7,
};

enum : std::int32_t { kBilPixelDefault, kBilPixelSigned, kBilPixelFloat };

// The header of one raster chosen for import; positions are cell centres.
struct demheaderrec {
    demheaderrec();

    double xMin = 0, xMax = 0, yMax = 0, yMin = 0;
    std::int32_t numCols = 0, numRows = 0;
    double noDataValue = 0;
    std::string title;
    std::int32_t numProfiles = 0;
    std::string filePath;
    std::shared_ptr<zyl::ECoordinateSystemOld> coordSys;
    std::int32_t groundUnitsCode = 0, elevUnitsCode = 0;
    std::int32_t fullHeader = 0;
    double dx = 0, dy = 0, dz = 0;
    std::int32_t bitsPerValue = 0;
    std::int32_t bigEndian = 0;
    // BIL cell values: unsigned below 4 bytes and signed at 4, unless the
    // header names a pixel type.
    std::int32_t pixelType = kBilPixelDefault;
};

struct dmImportWindowRec {
    double north = 0, south = 0, east = 0, west = 0;
};

// The rasters accepted so far in the running import, in reading order.
std::vector<demheaderrec> &dmImportRasters();
// The window the new DEM will cover.
dmImportWindowRec &dmImportWindow();
// The union of the listed rasters; 0, 0 to 1, 1 without any.
dmImportWindowRec dmiUnionOfRasters();
// The step with which the DEM display draws cell points, set by each import.
std::int32_t &dmDisplayStep();
// Deletes every DEM and forgets the listed rasters.
void dmDeleteAllDemData();
