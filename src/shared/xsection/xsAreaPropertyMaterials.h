#pragma once
// The materials of the area property coverages, by zone id, as the drawing
// reads them: a colour and a fill pattern each. Only what the drawing needs
// until the cross-section subsystem's own material table arrives.
#include "Shared1/fonts/Color4.h"

#include <map>

struct xsAreaPropertyMaterial {
    zyl::Color4 color;
    int pattern = 0;
};

// The program's materials by zone id; empty at start.
std::map<int, xsAreaPropertyMaterial> &xsAreaPropertyMaterials();
// The material of the zone, or none.
const xsAreaPropertyMaterial *xsFindAreaPropertyMaterial(int zoneId);
