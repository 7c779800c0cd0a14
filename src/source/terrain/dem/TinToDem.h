#pragma once

#include <cstdint>

struct tinrecord;

// TIN > TIN->DEM: the active TIN sampled at the cell centres of a regular
// raster, inside its boundary, into a new DEM "DEM (From TIN)".

enum : std::int32_t { kTinToDemLinear = 0, kTinToDemIdw = 1 };

// The raster geometry the conversion asks for, and the TIN's greatest x and
// y from which the counts and sizes are worked out again.
struct TinToDemGeometry {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    double tinXMax = 0;
    double tinYMax = 0;
    double cornerX = 0;
    double cornerY = 0;
    std::int32_t method = kTinToDemLinear;
};

// A cell of a whole number of units, a 300th of the TIN's width but at
// least 1, and the lower-left corner half a cell outside its vertices.
TinToDemGeometry dmTinToDemDefaults(const tinrecord &tin);
// The count that fits from the corner to the TIN's maximum with the size,
// and the size that fits the count (each counted to the cell centres); a
// count that no integer holds is 0.
std::int32_t dmTinToDemCount(double tinMax, double corner, double size);
double dmTinToDemSize(double tinMax, double corner, std::int32_t count);
// Null when the geometry cannot make a raster: fewer than 2 columns or
// rows, or a cell size that is not finite and positive.
const char *dmTinToDemGeometryError(const TinToDemGeometry &geometry);
// Samples the active TIN onto the raster and adds the DEM, active; then asks
// whether to delete the TIN. False when nothing was added; a geometry that
// makes no raster is refused with its message.
bool dmConvertTinToDem(double cornerX, double cornerY, double cellWidth, double cellHeight,
                       std::int32_t columns, std::int32_t rows, std::int32_t method);
