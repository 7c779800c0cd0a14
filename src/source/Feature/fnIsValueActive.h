#pragma once

#include <string>

// Whether the value at the index counts as active under the step's activity
// flags (one per vertex, scatter point or 2-D grid cell). Modules 0, 7 and
// cell-centred grids (6) read the index's own flag; a node of the current
// grid is active when any cell around it is. Other modules: never.
bool fnIsValueActive(int index, const unsigned char *flags, int module);
// The same on flags held in a string.
bool fnIsVectorValueActive(int index, const std::string &flags, int module);
