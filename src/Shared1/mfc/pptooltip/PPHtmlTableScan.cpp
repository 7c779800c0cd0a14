#include "Shared1/mfc/pptooltip/PPHtmlTableScan.h"

#include "Shared1/mfc/pptooltip/PPHtmlLexer.h"

namespace zyl {

namespace {

bool IsHtmlTagAt(const std::string &text, std::size_t at, const std::string &name) {
    if (text.compare(at, name.size() + 1, "<" + name) != 0)
        return false;
    const std::size_t after = at + name.size() + 1;
    return after >= text.size() || text[after] == ' ' || text[after] == '>';
}

} // namespace

std::size_t FindHtmlTagAtLevel(const std::string &text, std::size_t from, const std::string &name) {
    int depth = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] != '<')
            continue;
        if (at + 1 < text.size() && text[at + 1] == '<') {
            ++at;
            continue;
        }
        if (depth == 0 && IsHtmlTagAt(text, at, name))
            return at;
        if (IsHtmlTagAt(text, at, "table"))
            ++depth;
        else if (IsHtmlTagAt(text, at, "/table") && depth > 0)
            --depth;
    }
    return std::string::npos;
}

std::size_t FindHtmlTableEnd(const std::string &text, std::size_t from) {
    const std::size_t close = FindHtmlTagAtLevel(text, SkipHtmlTag(text, from), "/table");
    return close == std::string::npos ? text.size() : SkipHtmlTag(text, close);
}

std::size_t SkipHtmlTag(const std::string &text, std::size_t from) {
    const std::size_t close = text.find('>', from);
    return close == std::string::npos ? text.size() : close + 1;
}

std::string HtmlTagAttributes(const std::string &text, std::size_t from) {
    std::size_t pos = from;
    return NextHtmlToken(text, pos).attributes;
}

} // namespace zyl
