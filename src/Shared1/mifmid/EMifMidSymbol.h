#pragma once

#include <cstdint>
#include <string>

namespace zyl {

// MapInfo symbol types.
constexpr std::int32_t MIF_SYM_ORIGINAL = 0; // the MapInfo 3.0 symbol set
constexpr std::int32_t MIF_SYM_FONT = 1;     // a character of a font
constexpr std::int32_t MIF_SYM_CUSTOM = 2;   // a bitmap file

// Shape codes of the MapInfo 3.0 symbol set that the program uses.
constexpr std::int32_t ORIG_SQUARE_F = 32;
constexpr std::int32_t ORIG_DIAMOND_F = 33;
constexpr std::int32_t ORIG_CIRCLE_F = 34;
constexpr std::int32_t ORIG_TRIANGLE_F = 36;
constexpr std::int32_t ORIG_SQUARE = 38;
constexpr std::int32_t ORIG_DIAMOND = 39;
constexpr std::int32_t ORIG_CIRCLE = 40;
constexpr std::int32_t ORIG_TRIANGLE = 42;
constexpr std::int32_t ORIG_PLUS = 49;
constexpr std::int32_t ORIG_X = 50;

// The symbol style of a MIF point. The last five fields carry the extra
// parameters of font symbols (font name, style, rotation) and of bitmap
// symbols (file name, style).
struct EMifMidSymbol {
    std::int32_t type = MIF_SYM_ORIGINAL;
    std::int32_t shape = ORIG_CIRCLE_F;
    std::int32_t color = 0; // red * 65536 + green * 256 + blue
    std::int32_t size = 10; // points
    std::string fontName;
    std::int32_t fontStyle = 0;
    double rotation = 0.0;
    std::string fileName;
    std::int32_t customStyle = 0;

    std::int32_t GetSymbolType() const { return type; }
};

} // namespace zyl
