#include "Shared1/fonts/FontData.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace zyl_fonts {

namespace {

std::vector<std::shared_ptr<const zyl::Font>> &FontTable() {
    static std::vector<std::shared_ptr<const zyl::Font>> table;
    return table;
}

} // namespace

FontData::FontData(int height, int width, int escapement, int orientation, int weight, int italic,
                   int underline, int strikeOut, int charSet, int outPrecision, int clipPrecision,
                   int quality, int pitchAndFamily, const std::string &faceName) {
    LOGFONTA description{};
    description.lfHeight = height;
    description.lfWidth = width;
    description.lfEscapement = escapement;
    description.lfOrientation = orientation;
    description.lfWeight = weight;
    description.lfItalic = static_cast<std::uint8_t>(italic);
    description.lfUnderline = static_cast<std::uint8_t>(underline);
    description.lfStrikeOut = static_cast<std::uint8_t>(strikeOut);
    description.lfCharSet = static_cast<std::uint8_t>(charSet);
    description.lfOutPrecision = static_cast<std::uint8_t>(outPrecision);
    description.lfClipPrecision = static_cast<std::uint8_t>(clipPrecision);
    description.lfQuality = static_cast<std::uint8_t>(quality);
    description.lfPitchAndFamily = static_cast<std::uint8_t>(pitchAndFamily);
    std::memcpy(description.lfFaceName, faceName.data(),
                std::min(faceName.size(), sizeof description.lfFaceName - 1));
    zyl::Font font;
    zyl::FontRecord::SetLogFont(font, description);

    auto &table = FontTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (zyl::FontRecord::IsEqual(*table[i], font))
            m_index = static_cast<std::int64_t>(i);
    if (m_index < 0) {
        table.push_back(std::make_shared<const zyl::Font>(font));
        m_index = static_cast<std::int64_t>(table.size() - 1);
    }
}

zyl::Font FontData::GetFont() {
    m_fetched = true;
    return *FontTable()[static_cast<std::size_t>(m_index)];
}

std::size_t FontData::GetNumFonts() { return FontTable().size(); }

} // namespace zyl_fonts
