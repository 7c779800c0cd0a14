#pragma once

#include "Shared1/mifmid/EMifMidSymbol.h"

#include <cstdint>

namespace zyl {

// Turns the program's display styles into MapInfo styles.
class StyleConverter {
  public:
    // a_colorRef: a Windows colour value; a_symbol: one of the program's ten
    // point symbols; a_size: the program's symbol size.
    static EMifMidSymbol ToMifMidSymbol(std::uint32_t a_colorRef, int a_symbol, int a_size);
};

} // namespace zyl
