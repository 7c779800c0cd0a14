#pragma once

#include <cstdint>

class QBrush;

namespace zyl::opengl {

// The brush that shows fill pattern 0 to 23 in a dialog as the graphics
// windows show its stipple: pattern 0 is solid in the given colour (a
// Windows colour value), 23 the button face; the others paint the mask's set
// bits in the brush colour and leave the rest to the background.
void MakeFillPatternBrush(int index, QBrush &brush, std::uint32_t colour);

} // namespace zyl::opengl
