#include "shared/general/gnNextToken.h"

#include <string_view>

CString gnNextToken(const CString &text, const char *delimiters, int &position) {
    const std::string_view all = text.View();
    std::string_view rest;
    if (position < 0)
        rest = all;
    else if (static_cast<std::size_t>(position) < all.size())
        rest = all.substr(static_cast<std::size_t>(position));
    if (rest.empty()) {
        position = -1;
        return CString();
    }
    const std::string_view separators = delimiters ? delimiters : "";
    const std::size_t skipped = std::min(rest.find_first_not_of(separators), rest.size());
    rest.remove_prefix(skipped);
    const std::string_view token = rest.substr(0, rest.find_first_of(separators));
    position += static_cast<int>(skipped + token.size() + 1);
    return CString(token);
}
