#pragma once

#include "Shared1/fonts/Font.h"

#include <cstdint>
#include <string>

namespace zyl_fonts {

// A handle of a font in the process-wide font table. An entry of the table
// never changes or goes away, so its index names it until the program ends.
class FontData {
  public:
    // Registers a custom font: an equal entry of the table is reused (the
    // last equal one), else the font is appended. Byte fields take the low
    // byte; a face name longer than 31 characters is cut.
    FontData(int height, int width, int escapement, int orientation, int weight, int italic,
             int underline, int strikeOut, int charSet, int outPrecision, int clipPrecision,
             int quality, int pitchAndFamily, const std::string &faceName);

    zyl::Font GetFont();
    std::int64_t Index() const { return m_index; }
    bool Fetched() const { return m_fetched; }

    static std::size_t GetNumFonts();

  private:
    std::int64_t m_index = -1;
    bool m_fetched = false;
};

} // namespace zyl_fonts
