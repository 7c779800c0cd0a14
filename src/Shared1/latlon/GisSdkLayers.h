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

// A MapInfo CoordSys clause (the text after "CoordSys ") as a record. Fails
// for a clause without a real-world projection (NonEarth) and for one the
// engine cannot read; a_projection is then untouched.
int GM_LoadMapInfoCoordSys(const std::string &a_clause, GmProjection *a_projection);
// The record as a MapInfo CoordSys clause, without Bounds.
int GM_SaveMapInfoCoordSys(const GmProjection *a_projection, std::string &a_clause);

// Closes the layer; an export already running on it still completes.
int GM_CloseLayer(GM_LayerHandle_t a_layer);
