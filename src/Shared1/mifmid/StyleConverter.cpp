#include "Shared1/mifmid/StyleConverter.h"

#include <array>

namespace zyl {

namespace {

std::int32_t MifSymbolSize(int a_size) {
    if (a_size <= 3) {
        return 9;
    }
    if (a_size <= 5) {
        return a_size == 4 ? 10 : 12;
    }
    if (a_size <= 8) {
        return 14;
    }
    return a_size == 9 ? 18 : 24;
}

} // namespace

EMifMidSymbol StyleConverter::ToMifMidSymbol(std::uint32_t a_colorRef, int a_symbol, int a_size) {
    static constexpr std::array<std::int32_t, 10> shapes = {
        ORIG_CIRCLE_F, ORIG_SQUARE_F, ORIG_DIAMOND_F, ORIG_TRIANGLE_F, ORIG_PLUS,
        ORIG_CIRCLE,   ORIG_SQUARE,   ORIG_DIAMOND,   ORIG_TRIANGLE,   ORIG_X};
    EMifMidSymbol symbol;
    symbol.type = MIF_SYM_ORIGINAL;
    symbol.shape = a_symbol >= 0 && a_symbol < static_cast<int>(shapes.size())
                       ? shapes[static_cast<std::size_t>(a_symbol)]
                       : ORIG_CIRCLE_F;
    const std::int32_t red = static_cast<std::int32_t>(a_colorRef & 0xFF);
    const std::int32_t green = static_cast<std::int32_t>((a_colorRef >> 8) & 0xFF);
    const std::int32_t blue = static_cast<std::int32_t>((a_colorRef >> 16) & 0xFF);
    symbol.color = red * 65536 + green * 256 + blue;
    symbol.size = MifSymbolSize(a_size);
    return symbol;
}

} // namespace zyl
