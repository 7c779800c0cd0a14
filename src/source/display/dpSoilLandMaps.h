#pragma once

#include "Shared1/graphics/displayattribute.h"

#include <cstdint>
#include <map>

// The soil type and land use display: whether each is drawn, and the
// program-wide maps from id to the colour and pattern it is drawn in, in
// ascending id order.
extern zyl::displayattribute g_soilgroupatt;
extern zyl::displayattribute g_landuseatt;

std::map<std::int32_t, zyl::displayattribute> &dpSoilTypeMap();
std::map<std::int32_t, zyl::displayattribute> &dpLandUseMap();

// Refresh a map from the ids in use: a new id gets reserved colour (id mod
// 20) and, for soils, pattern (id mod 23); ids in use keep the user's
// choices; the others leave. The ids come from the polygons of the Soil
// Type (Land Use) coverages, the soil type (land use) grid and the active
// TIN's soil and land-use records. True when one of those sources is shown:
// a visible coverage, the grid while its display is on, or the TIN while
// g_soilgroupatt (g_landuseatt) is on.
bool dpCollectSoilTypeIds();
bool dpCollectLandUseIds();
