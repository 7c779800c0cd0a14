#include "Shared1/fonts/Font.h"

#include "Shared1/dataio/LineTokenReaders.h"
#include "Shared1/dataio/TokenReaderMode.h"
#include "Shared1/fonts/FontData.h"

#include <cmath>
#include <cstring>

namespace zyl {

LOGFONTA DefaultLogFont{};

void InitDefaultLogFont(int pixelsPerInchY) {
    LOGFONTA font{};
    // MulDiv(8, pixels, 72): rounded to nearest, halves away from zero.
    font.lfHeight = -static_cast<std::int32_t>(std::lround(8.0 * pixelsPerInchY / 72.0));
    font.lfWeight = 400;
    font.lfOutPrecision = 3;
    font.lfClipPrecision = 2;
    font.lfQuality = 3;
    font.lfPitchAndFamily = 18;
    std::strcpy(font.lfFaceName, "Arial");
    DefaultLogFont = font;
}

namespace FontRecord {

void Clear(Font &font) { font = Font{}; }

void SetLogFont(Font &font, const LOGFONTA &description) {
    font.kind = Font::CUSTOM;
    font.description = description;
}

std::shared_ptr<LOGFONTA> GetLogFont(const Font &font) {
    return std::make_shared<LOGFONTA>(font.description);
}

bool IsDefault(const Font &font) { return font.kind == Font::DEFAULT; }
bool IsStock1(const Font &font) { return font.kind == Font::STOCK1; }
bool IsStock2(const Font &font) { return font.kind == Font::STOCK2; }
bool IsCustom(const Font &font) { return font.kind == Font::CUSTOM; }

bool IsEqual(const Font &a, const Font &b) {
    if (a.kind != b.kind)
        return false;
    if (a.kind != Font::CUSTOM)
        return true;
    const LOGFONTA &x = a.description;
    const LOGFONTA &y = b.description;
    return x.lfHeight == y.lfHeight && x.lfWidth == y.lfWidth &&
           x.lfOrientation == y.lfOrientation && x.lfWeight == y.lfWeight &&
           x.lfItalic == y.lfItalic && x.lfStrikeOut == y.lfStrikeOut &&
           x.lfOutPrecision == y.lfOutPrecision && x.lfQuality == y.lfQuality &&
           std::strncmp(x.lfFaceName, y.lfFaceName, sizeof x.lfFaceName) == 0;
}

std::string ToText(const Font &font) {
    if (font.kind == Font::DEFAULT || font.kind == Font::STOCK1)
        return "1";
    if (font.kind == Font::STOCK2)
        return "2";
    const LOGFONTA &d = font.description;
    std::string text;
    for (const long number :
         {long{d.lfHeight}, long{d.lfWidth}, long{d.lfEscapement}, long{d.lfOrientation},
          long{d.lfWeight}, long{d.lfItalic}, long{d.lfUnderline}, long{d.lfStrikeOut},
          long{d.lfCharSet}, long{d.lfOutPrecision}, long{d.lfClipPrecision}, long{d.lfQuality},
          long{d.lfPitchAndFamily}})
        text += std::to_string(number) + " ";
    text += '"';
    text.append(d.lfFaceName, strnlen(d.lfFaceName, sizeof d.lfFaceName));
    text += '"';
    return text;
}

void ToTextBuffer(const Font &font, char *buffer) {
    const std::string text = ToText(font);
    const std::size_t length = std::min(text.size(), std::size_t{kTextBufferSize - 1});
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

namespace {

// Whether a number of the text, truncated, is an int: false for NaN and the
// infinities too.
bool IsIntField(double value) { return value > -2147483649.0 && value < 2147483648.0; }

} // namespace

bool FromText(const std::string &text, Font &font) {
    // A broken text is answered by the result, whatever mode the caller set.
    const daTokenReaderMode quiet(0);
    std::string line = text;
    double first = 0;
    if (!daReadDoubleFromLine(line, first) || !IsIntField(first))
        return false;
    const Font &stock =
        static_cast<int>(first) == 2 ? *GetStockFontRecord2() : *GetStockFontRecord1();
    double second = 0;
    if (!daReadDoubleFromLine(line, second)) {
        font = stock;
        return true;
    }
    if (!IsIntField(second))
        return false;

    int numbers[13] = {static_cast<int>(first), static_cast<int>(second)};
    for (int i = 2; i < 13; ++i) {
        double value = 0;
        if (!daReadDoubleFromLine(line, value)) {
            font = *GetStockFontRecord2();
            return false;
        }
        if (!IsIntField(value))
            return false;
        numbers[i] = static_cast<int>(value);
    }
    std::string face;
    if (!daReadNameFromLine(line, face)) {
        font = *GetStockFontRecord2();
        return false;
    }
    zyl_fonts::FontData registered(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                                   numbers[5], numbers[6], numbers[7], numbers[8], numbers[9],
                                   numbers[10], numbers[11], numbers[12], face);
    font = registered.GetFont();
    return true;
}

} // namespace FontRecord

namespace {

std::shared_ptr<Font> StockRecord(Font::Kind kind) {
    auto font = std::make_shared<Font>();
    font->kind = kind;
    return font;
}

} // namespace

std::shared_ptr<Font> GetDefaultFontRecord() {
    static const std::shared_ptr<Font> font = StockRecord(Font::DEFAULT);
    return font;
}

std::shared_ptr<Font> GetStockFontRecord1() {
    static const std::shared_ptr<Font> font = StockRecord(Font::STOCK1);
    return font;
}

std::shared_ptr<Font> GetStockFontRecord2() {
    static const std::shared_ptr<Font> font = StockRecord(Font::STOCK2);
    return font;
}

Font NewDefaultFontRecord() {
    Font font;
    FontRecord::SetLogFont(font, DefaultLogFont);
    return font;
}

} // namespace zyl
