#include "source/ArcGIS/gisArcMap.h"

bool gisHasArcMap() { return false; }
