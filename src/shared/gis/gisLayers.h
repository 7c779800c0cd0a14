#pragma once

#include "zylng/geometry/Pt.h"

// The GIS module's loaded layers. No layers are held yet.
bool gisHasLayers();
// The layers' combined extents; the points are untouched without layers.
void gisGetLayersExtents(Pt3d &a_min, Pt3d &a_max);
