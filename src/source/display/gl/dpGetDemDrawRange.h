#pragma once

#include <cstdint>

// The columns c0 to c1 and rows r0 to r1 of the active DEM to draw: in a
// plan view the cells that overlap the visible part, otherwise all. False,
// with the outputs undefined, without an active DEM or when no cell is left.
bool dpGetDemDrawRange(std::int32_t &c0, std::int32_t &r0, std::int32_t &c1, std::int32_t &r1);
