#include "Shared1/mfc/pptooltip/PPHtmlLexer.h"

#include <algorithm>
#include <cctype>

namespace zyl {

namespace {

bool IsHtmlNameStart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.';
}

} // namespace

PPHtmlToken NextHtmlToken(const std::string &text, std::size_t &pos) {
    PPHtmlToken token;
    if (pos >= text.size())
        return token;
    if (text[pos] != '<' || (pos + 1 < text.size() && text[pos + 1] == '<')) {
        token.kind = PPHtmlToken::Kind::Text;
        while (pos < text.size()) {
            if (text[pos] == '<') {
                if (pos + 1 < text.size() && text[pos + 1] == '<') {
                    token.text += '<';
                    pos += 2;
                    continue;
                }
                break;
            }
            token.text += text[pos++];
        }
        return token;
    }
    token.kind = PPHtmlToken::Kind::Tag;
    const std::size_t close = text.find('>', pos + 1);
    const std::size_t end = close == std::string::npos ? text.size() : close;
    const std::string inner = text.substr(pos + 1, end - pos - 1);
    pos = close == std::string::npos ? text.size() : close + 1;
    std::size_t nameEnd = inner.find_first_of(" =");
    if (nameEnd == std::string::npos)
        nameEnd = inner.size();
    token.name = inner.substr(0, nameEnd);
    if (!token.name.empty() && token.name[0] == '/') {
        token.closing = true;
        token.name.erase(0, 1);
    }
    const std::size_t rest = inner.find_first_not_of(' ', nameEnd);
    if (rest != std::string::npos)
        token.attributes = inner.substr(rest);
    return token;
}

std::vector<PPHtmlAttribute> ParseHtmlAttributes(const std::string &text) {
    std::vector<PPHtmlAttribute> attributes;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && !IsHtmlNameStart(text[i]))
            ++i;
        if (i >= text.size())
            break;
        PPHtmlAttribute attribute;
        const std::size_t nameEnd = std::min(text.find_first_of(" =", i), text.size());
        attribute.name = text.substr(i, nameEnd - i);
        i = nameEnd;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i < text.size() && text[i] == '=') {
            while (i < text.size() && (text[i] == ' ' || text[i] == '='))
                ++i;
            if (i < text.size() && (text[i] == '\'' || text[i] == '"')) {
                const std::size_t close = std::min(text.find(text[i], i + 1), text.size());
                attribute.value = text.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const std::size_t valueEnd = std::min(text.find(' ', i), text.size());
                attribute.value = text.substr(i, valueEnd - i);
                i = valueEnd;
            }
        }
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

} // namespace zyl
