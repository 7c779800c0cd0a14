#include "source/display/gl/dpThiessenPolygons.h"

// The rain gage coverage keeps no Thiessen polygons yet (the rainfall tools
// that compute them have not arrived), so there is nothing to draw.
void dpDrawThiessenPolygons() {}
