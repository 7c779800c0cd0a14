#include "Shared1/util/string.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace zus {

const std::string kWhiteSpace = " \t\n\f\r\v";

std::string &trim_left(std::string &text, const std::string &characters) {
    text.erase(0, std::min(text.find_first_not_of(characters), text.size()));
    return text;
}

std::string &trim_right(std::string &text, const std::string &characters) {
    const auto last = text.find_last_not_of(characters);
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string &trim(std::string &text, const std::string &characters) {
    return trim_right(trim_left(text, characters), characters);
}

std::string trim_copy(const std::string &text, const std::string &characters) {
    std::string copy = text;
    return trim(copy, characters);
}

std::vector<std::string> split(const std::string &text, const std::string &delimiters) {
    const std::string trimmed = trim_copy(text, delimiters);
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (true) {
        const auto end = trimmed.find_first_of(delimiters, start);
        tokens.push_back(trimmed.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = trimmed.find_first_not_of(delimiters, end);
    }
    return tokens;
}

std::vector<std::string> split_on(const std::string &text, const std::string &separator) {
    if (text.empty())
        return {};
    if (separator.empty())
        return {text};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto found = text.find(separator, start);
        pieces.push_back(text.substr(start, found - start));
        if (found == std::string::npos)
            break;
        start = found + separator.size();
    }
    return pieces;
}

std::string join(const std::vector<std::string> &parts, const std::string &separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

std::string &to_upper(std::string &text) {
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string to_upper_copy(const std::string &text) {
    std::string copy = text;
    return to_upper(copy);
}

std::string &to_lower(std::string &text) {
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string to_lower_copy(const std::string &text) {
    std::string copy = text;
    return to_lower(copy);
}

bool equal_no_case(const std::string &a, const std::string &b) {
    const auto &facet = std::use_facet<std::ctype<char>>(std::locale());
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return facet.toupper(x) == facet.toupper(y);
           });
}

std::string &left(std::string &text, std::size_t count) {
    if (count < text.size())
        text.erase(count);
    return text;
}

std::string left_copy(const std::string &text, std::size_t count) { return text.substr(0, count); }

std::string &right(std::string &text, std::size_t count) {
    if (count < text.size())
        text.erase(0, text.size() - count);
    return text;
}

std::string right_copy(const std::string &text, std::size_t count) {
    std::string copy = text;
    return right(copy, count);
}

std::string &replace(std::string &text, char from, char to) {
    if (from != to)
        std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string replace_copy(const std::string &text, char from, char to) {
    std::string copy = text;
    return replace(copy, from, to);
}

std::string &replace_all(std::string &text, const std::string &search,
                         const std::string &replacement) {
    if (search.empty() || search == replacement)
        return text;
    for (auto found = text.find(search); found != std::string::npos;
         found = text.find(search, found + replacement.size()))
        text.replace(found, search.size(), replacement);
    return text;
}

std::string &remove_char(std::string &text, char character) {
    text.erase(std::remove(text.begin(), text.end(), character), text.end());
    return text;
}

std::string remove_char_copy(const std::string &text, char character) {
    std::string copy = text;
    return remove_char(copy, character);
}

std::size_t count_char(const std::string &text, char character) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), character));
}

bool numeric(const std::string &text) {
    std::istringstream in(trim_copy(text));
    in.imbue(std::locale::classic());
    double value;
    in >> value;
    return !in.fail() && !in.bad() && in.peek() == std::char_traits<char>::eof();
}

bool sci_notation(const std::string &text, bool checkNumeric) {
    if (text.find_first_of("eE") == std::string::npos)
        return false;
    return !checkNumeric || numeric(text);
}

bool to_int(const std::string &text, int &value) {
    const char *start = text.c_str();
    char *end = nullptr;
    errno = 0;
    const long converted = std::strtol(start, &end, 0);
    if (end == start || errno == ERANGE || converted < INT_MIN || converted > INT_MAX)
        return false;
    value = static_cast<int>(converted);
    return end == start + text.size();
}

namespace {

// The name with the number in its first bracket pair raised by one, or with
// " (2)" appended when it has no such number.
std::string NextName(const std::string &name) {
    const auto open = name.find('(');
    const auto close = name.find(')');
    if (open != std::string::npos && close != std::string::npos && open < close) {
        std::istringstream in(name.substr(open + 1, close - open - 1));
        in.imbue(std::locale::classic());
        int number;
        in >> number;
        if (!in.fail() && in.peek() == std::char_traits<char>::eof())
            return name.substr(0, open + 1) + std::to_string(static_cast<long long>(number) + 1) +
                   name.substr(close);
    }
    return name + " (2)";
}

} // namespace

bool MakeUnique(const std::set<std::string> &names, std::string &name) {
    if (!names.count(name))
        return false;
    do
        name = NextName(name);
    while (names.count(name));
    return true;
}

void convert_symbols(std::string &text, bool toSymbols) {
    static const std::pair<std::string, std::string> symbols[] = {
        {"\xB2", "^2"}, {"\xB3", "^3"}, {"\xB0", "deg_"}};
    for (const auto &[symbol, ascii] : symbols) {
        if (toSymbols)
            replace_all(text, ascii, symbol);
        else
            replace_all(text, symbol, ascii);
    }
}

void to_std_strings(const std::vector<CString> &input, std::vector<std::string> &output) {
    output.clear();
    for (const CString &text : input)
        output.push_back(text.ToStdString());
}

void to_cstrings(const std::vector<std::string> &input, std::vector<CString> &output) {
    output.clear();
    for (const std::string &text : input)
        output.push_back(CString(text));
}

} // namespace zus
