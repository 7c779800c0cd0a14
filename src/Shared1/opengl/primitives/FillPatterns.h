#pragma once

#include <array>
#include <cstdint>

namespace zyl::opengl {

// A 32 x 32 polygon stipple, rows from the bottom as glPolygonStipple takes it.
using StippleMask = std::array<std::uint8_t, 128>;

inline constexpr int FILL_PATTERN_COUNT = 24;

// The mask of fill pattern 1 to 23 (23 is blank); entry 0, "no pattern", and
// indices outside the table give the blank mask.
const StippleMask &FillPatternMask(int index);

// Sets the polygon stipple of the current context: off for pattern 0 and
// indices outside the table, else on with the pattern's mask.
void ApplyFillPatternStipple(int index);

} // namespace zyl::opengl
