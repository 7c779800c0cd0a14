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
// choices; the others leave. True when a source of the ids is shown. The
// ids come from the active TIN's soil and land-use records.
bool dpCollectSoilTypeIds();
bool dpCollectLandUseIds();
