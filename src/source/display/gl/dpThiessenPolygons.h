#pragma once

// The Thiessen polygons of the rain gage coverage, in the current attribute.
void dpDrawThiessenPolygons();
