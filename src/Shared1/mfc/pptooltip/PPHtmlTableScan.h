#pragma once

#include <cstddef>
#include <string>

namespace zyl {

// Finding the parts of tables in a tip text: tags are looked for at the
// text's own level, skipping nested tables and doubled "<<".

// Where the next "<name" tag (followed by a blank, ">" or the end) at the
// own level starts at or after from; npos when there is none.
std::size_t FindHtmlTagAtLevel(const std::string &text, std::size_t from, const std::string &name);
// The end of the table whose "<table" starts at from: just past its
// matching "</table>", or the end of the text.
std::size_t FindHtmlTableEnd(const std::string &text, std::size_t from);
// Just past the ">" of the tag starting at from.
std::size_t SkipHtmlTag(const std::string &text, std::size_t from);
// The attribute string of the tag starting at from.
std::string HtmlTagAttributes(const std::string &text, std::size_t from);

} // namespace zyl
