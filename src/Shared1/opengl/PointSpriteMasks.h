#pragma once

#include <cstdint>
#include <vector>

namespace zyl::opengl {

// The sprite kinds of point symbols.
enum PointSpriteKind {
    PT_SQUARE,
    PT_SQUARE_OUTLINE,
    PT_CIRCLE,
    PT_CIRCLE_OUTLINE,
    PT_TRIANGLE,
    PT_TRIANGLE_OUTLINE,
    PT_DIAMOND,
    PT_DIAMOND_OUTLINE,
    PT_PLUS,
    PT_CROSS,
    PT_QUARTERED_CIRCLE,
    PT_WATER_LEVEL,
    PT_GAUGE,
    PT_FLOWER,
    PT_STAR,
    PT_SMILEY,
    PT_SKULL,
    POINT_SPRITE_KIND_COUNT
};

// A square shape mask, row 0 at the top of the symbol as drawn: 0 outside,
// 1 outline, 2 inside.
struct SpriteMask {
    int size = 0;
    std::vector<std::uint8_t> values;
    std::uint8_t At(int column, int row) const { return values[row * size + column]; }
};

// The 8 x 8 mask of a kind; kinds 11 to 16 are block letters at this size.
const SpriteMask &SmallSpriteMask(int kind);
// The 32 x 32 mask of a kind; kind 0 has none (size 0).
const SpriteMask &LargeSpriteMask(int kind);
// The 16 x 16 quartered circle of the symbol swatches.
const SpriteMask &QuarteredCircleSwatchMask();
// Outline kinds make only the outline opaque.
bool IsOutlineSpriteKind(int kind);

} // namespace zyl::opengl
