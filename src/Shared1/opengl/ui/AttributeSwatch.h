#pragma once

#include <cstdint>

class QPainter;

namespace zyl::opengl {

// Draws a symbol's swatch in a chooser button or grid cell: a third of the
// way across the painter's target and centred vertically, on the painter's
// background colour. Colours are Windows colour values; a colour of
// 0xFF000000 means the fallback.
void DrawAttributeSwatch(int symbol, std::uint32_t fallback, std::uint32_t colour,
                         QPainter &painter);

} // namespace zyl::opengl
