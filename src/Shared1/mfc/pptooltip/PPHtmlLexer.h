#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zyl {

// One piece of a preprocessed tip text: a run of text ("<<" already turned
// into "<") or a tag with its raw attribute string.
struct PPHtmlToken {
    enum class Kind { End, Text, Tag };
    Kind kind = Kind::End;
    std::string text;       // a text run
    std::string name;       // a tag's name, without the "/" of a closing tag
    bool closing = false;   // "</name>"
    std::string attributes; // after the name, leading blanks removed ("=2" for "<br=2>")
};

// The token starting at pos; pos moves past it. A tag without its ">" runs
// to the end of the text.
PPHtmlToken NextHtmlToken(const std::string &text, std::size_t &pos);

struct PPHtmlAttribute {
    std::string name;
    std::string value;
};

// The attributes of a tag in their order (a name without "=" has an empty
// value); a repeated name appears again, so the last one given wins when
// they are applied in order.
std::vector<PPHtmlAttribute> ParseHtmlAttributes(const std::string &text);

} // namespace zyl
