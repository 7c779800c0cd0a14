#pragma once

#include <array>

// How far, in pixels, the legends drawn in each corner of the graphics
// window (0 to 3) have pushed the next one away from it; for one scene draw.
std::array<int, 4> &dpLegendStacking();
void dpResetLegendStacking();
