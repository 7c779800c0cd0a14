#include "Shared1/opengl/primitives/FillPatterns.h"

#include <GL/gl.h>

namespace zyl::opengl {

namespace {

StippleMask MaskFromByteRows(const std::array<std::uint8_t, 8> &rowBytes) {
    StippleMask mask{};
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 4; ++column)
            mask[row * 4 + column] = rowBytes[row % 8];
    return mask;
}

// Patterns 6 to 22: dot lattices of spacings 3 to 8, sheared by 0 to 2 columns per
// dotted row, so that no two are alike.
StippleMask DotLattice(int variant) {
    StippleMask mask{};
    const int spacing = 3 + variant % 6;
    const int shift = variant / 6;
    for (int row = 0; row < 32; ++row) {
        if (row % spacing != 0)
            continue;
        for (int bit = (row / spacing * shift) % spacing; bit < 32; bit += spacing)
            mask[row * 4 + bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
    }
    return mask;
}

std::array<StippleMask, FILL_PATTERN_COUNT> BuildFillPatterns() {
    std::array<StippleMask, FILL_PATTERN_COUNT> table{};
    table[1] = MaskFromByteRows({0x18, 0x24, 0x42, 0x81, 0x81, 0x42, 0x24, 0x18});
    table[2] = MaskFromByteRows({0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08});
    table[3] = MaskFromByteRows({0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01});
    table[4] = MaskFromByteRows({0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
    table[5] = MaskFromByteRows({0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10});
    for (int index = 6; index <= 22; ++index)
        table[index] = DotLattice(index - 6);
    return table;
}

} // namespace

const StippleMask &FillPatternMask(int index) {
    static const std::array<StippleMask, FILL_PATTERN_COUNT> table = BuildFillPatterns();
    if (index < 0 || index >= FILL_PATTERN_COUNT)
        return table[0];
    return table[index];
}

void ApplyFillPatternStipple(int index) {
    if (index <= 0 || index >= FILL_PATTERN_COUNT) {
        glDisable(GL_POLYGON_STIPPLE);
        return;
    }
    glEnable(GL_POLYGON_STIPPLE);
    glPolygonStipple(FillPatternMask(index).data());
}

} // namespace zyl::opengl
