#include "shared/gis/gisLayers.h"

bool gisHasLayers() { return false; }

void gisGetLayersExtents(Pt3d & /*a_min*/, Pt3d & /*a_max*/) {}
