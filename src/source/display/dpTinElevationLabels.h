#pragma once

#include "source/display/dpScreenLabel.h"

#include <vector>

struct tinrecord;

// The elevation of every vertex of the TIN, "%1.2f", at the vertex's screen
// point.
std::vector<dpScreenLabel> dpTinVertexElevationLabels(const tinrecord &tin);
