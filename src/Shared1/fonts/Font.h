#pragma once

#include "platform/mfc/LogFont.h"

#include <memory>
#include <string>

namespace zyl {

// A font as the user chose it. Only a custom font carries a description;
// the others draw with the default description. The record keeps what was
// chosen even when its face is not installed: the drawing side substitutes.
struct Font {
    enum Kind : std::int32_t { DEFAULT = 0, STOCK1 = 1, STOCK2 = 2, CUSTOM = 3 };
    std::int32_t kind = DEFAULT;
    LOGFONTA description{};
};

// The default description, set at start-up by InitDefaultLogFont.
extern LOGFONTA DefaultLogFont;
// An 8-point Arial for a device of the given vertical pixels per inch.
void InitDefaultLogFont(int pixelsPerInchY);

namespace FontRecord {

void Clear(Font &font);
void SetLogFont(Font &font, const LOGFONTA &description);
std::shared_ptr<LOGFONTA> GetLogFont(const Font &font);
bool IsDefault(const Font &font);
bool IsStock1(const Font &font);
bool IsStock2(const Font &font);
bool IsCustom(const Font &font);
// Custom fonts compare height, width, orientation, weight, italic,
// strike-out, output precision, quality and the face name.
bool IsEqual(const Font &a, const Font &b);

// "1" for the default and stock font 1, "2" for stock font 2, else thirteen
// numbers and the quoted face name.
std::string ToText(const Font &font);
// The longest text ToText can give, with its terminating zero.
constexpr int kTextBufferSize = 126;
void ToTextBuffer(const Font &font, char *buffer);
// Reads a text of ToText. False, with the font unchanged, for a text without
// a number or with a number that is not finite or beyond the int range;
// false and stock font 2 for a custom text that breaks off.
bool FromText(const std::string &text, Font &font);

} // namespace FontRecord

std::shared_ptr<Font> GetDefaultFontRecord();
std::shared_ptr<Font> GetStockFontRecord1();
std::shared_ptr<Font> GetStockFontRecord2();
// A custom font holding a copy of the default description.
Font NewDefaultFontRecord();

} // namespace zyl
