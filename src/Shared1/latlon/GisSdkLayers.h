#pragma once

#include "Shared1/latlon/GmProjection.h"

#include <cstdint>
#include <string>

// The layer half of the GIS engine façade: files loaded as layers, exported
// in another format, closed. Every call returns 0 for success. Layers are
// known by handles that stay unique for the life of the process; a closed or
// unknown handle is refused. Any thread may load, export and close.

// 0 stands for no layer (in an export: every loaded layer).
using GM_LayerHandle_t = uint32_t;

// Failures beyond success.
constexpr int GM_ERROR_FAILED = 1;
constexpr int GM_ERROR_NOT_SUPPORTED = 2;
constexpr int GM_ERROR_INVALID_LAYER = 3;

// Vector export formats.
constexpr int GM_EXPORT_KMZ = 2;

// A pixel of an image and its place on the ground.
struct GmGroundControlPoint {
    double mPixelX = 0;
    double mPixelY = 0;
    double mGroundX = 0;
    double mGroundY = 0;
};

struct GmRectangle {
    double mMinX = 0;
    double mMinY = 0;
    double mMaxX = 0;
    double mMaxY = 0;
};

// Loads a vector file whose coordinates are in the given projection. Control
// points (for rectifying images) are not supported yet. The new handle goes
// to a_layer, 0 on failure.
int GM_LoadRectifiedLayer(const char *a_path, GM_LayerHandle_t *a_layer, uint32_t a_loadFlags,
                          const GmGroundControlPoint *a_controlPoints, uint32_t a_numControlPoints,
                          const GmProjection *a_projection);

// Writes the points, lines and areas of the layer (or of every loaded layer)
// to a file of the format. KMZ holds longitudes and latitudes on WGS 84; a
// point that cannot be brought there fails the export. The file is replaced
// only when the export succeeds. Bounds and extra options are not supported
// yet.
int GM_ExportVector(const char *a_path, int a_format, GM_LayerHandle_t a_layer,
                    const GmRectangle *a_bounds, uint32_t a_exportFlags, const void *a_options);

// Elevation grid export formats: the GDAL driver each is written with is
// given beside it.
constexpr int GM_EXPORT_ELEV_GEOTIFF = 1;   // GTiff
constexpr int GM_EXPORT_ELEV_ARC_ASCII = 2; // AAIGrid
constexpr int GM_EXPORT_ELEV_GRIDFLOAT = 3; // EHdr
constexpr int GM_EXPORT_ELEV_USGS_DEM = 4;  // USGSDEM
constexpr int GM_EXPORT_ELEV_DTED = 5;      // DTED
constexpr int GM_EXPORT_ELEV_XYZ = 6;       // XYZ
// The grid layout of a custom elevation grid: 32-bit floats, rows from the
// top.
constexpr int GM_GRID_LAYOUT_FLOAT32 = 2;
// Elevation units of an export: 0 metres, 4 feet.
constexpr int GM_ELEV_UNITS_FEET = 4;

// An elevation layer in memory over a copy of the grid: a_width x a_height
// samples, rows from the top, the top-left sample's centre at (a_topLeftX,
// a_topLeftY).
int GM_CreateCustomElevGridLayer(const char *a_description, const GmProjection *a_projection,
                                 double a_topLeftX, double a_topLeftY, double a_spacingX,
                                 double a_spacingY, uint32_t a_width, uint32_t a_height,
                                 const float *a_grid, int a_layout, float a_noData,
                                 GM_LayerHandle_t *a_layer);

// Writes an elevation layer to a file of the format; bounds and a size
// other than the layer's are not supported. The file is replaced only when
// the export succeeds.
int GM_ExportElevation(const char *a_path, int a_format, GM_LayerHandle_t a_layer,
                       const GmRectangle *a_bounds, uint32_t a_width, uint32_t a_height,
                       uint32_t a_exportFlags, int a_elevUnits);

// A MapInfo CoordSys clause (the text after "CoordSys ") as a record. Fails
// for a clause without a real-world projection (NonEarth) and for one the
// engine cannot read; a_projection is then untouched.
int GM_LoadMapInfoCoordSys(const std::string &a_clause, GmProjection *a_projection);
// The record as a MapInfo CoordSys clause, without Bounds.
int GM_SaveMapInfoCoordSys(const GmProjection *a_projection, std::string &a_clause);

// Closes the layer; an export already running on it still completes.
int GM_CloseLayer(GM_LayerHandle_t a_layer);
