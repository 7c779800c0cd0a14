#include "source/display/MapDrawObject.h"

MapDrawObject *g_maplines = nullptr;
MapDrawObject *g_maprects = nullptr;
MapDrawObject *g_maptexts = nullptr;
