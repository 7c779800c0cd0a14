#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zyl {

// Takes the first value off a_text: a quoted value (doubled quotes inside
// stand for one) with its closing quote, or the text up to the first comma
// and that comma, or, without a comma, the whole text.
void ExtractMifMidString(std::string &a_text, std::string &a_value);

// Splits a MID row at the delimiter; empty fields are kept, and the
// delimiter inside double quotes belongs to the field, quotes included.
void SplitMidRow(std::string_view a_row, char a_delimiter, std::vector<std::string_view> &a_fields);

} // namespace zyl
