#include "Shared1/util/StringPrintf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <locale.h>

namespace {

// The C formatter's own limits: numbers are cut to 511 characters, texts to
// their length plus 511.
constexpr std::size_t kNumberLimit = 511;
constexpr std::size_t kTextReserve = 511;
// Widths and precisions beyond these cannot change what survives the cut.
constexpr long long kMaxNumberField = 1100;

// A conversion taken apart. Size prefixes (h, l, ll, L, I64,
// ...) are dropped: each value is passed with the type the letter expects.
struct Spec {
    std::string flags;
    long long width = -1;
    long long precision = -1;
    bool shortSize = false;
    bool valid = false;

    bool Has(char flag) const { return flags.find(flag) != std::string::npos; }
};

long long ReadDigits(const std::string &text, std::size_t &position) {
    long long value = 0;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        value = std::min(value * 10 + (text[position] - '0'), 1LL << 40);
        ++position;
    }
    return value;
}

// head is the conversion without its letter, starting with '%'.
Spec ParseHead(const std::string &head) {
    Spec spec;
    std::size_t position = 1;
    while (position < head.size() && std::strchr("-+ #0", head[position]))
        spec.flags += head[position++];
    if (position < head.size() && head[position] >= '0' && head[position] <= '9')
        spec.width = ReadDigits(head, position);
    if (position < head.size() && head[position] == '.') {
        ++position;
        // A negative precision, from a '*', counts as none.
        const bool negative = position < head.size() && head[position] == '-';
        if (negative)
            ++position;
        const long long precision = ReadDigits(head, position);
        spec.precision = negative ? -1 : precision;
    }
    static const char *const sizes[] = {"I64", "I32", "hh", "ll", "h", "l",
                                        "L",   "I",   "q",  "j",  "z", "t"};
    for (const char *size : sizes) {
        if (head.compare(position, std::string::npos, size) == 0) {
            spec.shortSize = size[0] == 'h';
            position += std::strlen(size);
            break;
        }
    }
    spec.valid = position == head.size();
    return spec;
}

std::string CSpec(const Spec &spec, bool withWidth, long long fieldLimit, const char *size,
                  char letter) {
    std::string text = "%";
    text += spec.flags;
    if (withWidth && spec.width >= 0)
        text += std::to_string(std::min(spec.width, fieldLimit));
    if (spec.precision >= 0) {
        text += '.';
        text += std::to_string(std::min(spec.precision, fieldLimit));
    }
    text += size;
    text += letter;
    return text;
}

// snprintf under the "C" locale, whatever the process's locale is.
template <class Value> std::string CFormat(const std::string &spec, Value value) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t());
    const locale_t previous = uselocale(cLocale);
    std::string text;
    const int length = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::snprintf(text.data(), text.size() + 1, spec.c_str(), value);
    }
    uselocale(previous);
    // A zero character ends the text, as it would in a character buffer.
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Exponents get at least three digits: "1e+12" becomes "1e+012".
void WidenExponent(std::string &text) {
    const auto e = text.find_first_of("eE");
    if (e == std::string::npos || e + 1 >= text.size() ||
        (text[e + 1] != '+' && text[e + 1] != '-'))
        return;
    const std::size_t digits = text.size() - (e + 2);
    if (digits < 3)
        text.insert(e + 2, 3 - digits, '0');
}

void Pad(std::string &text, const Spec &spec, bool zeroAllowed) {
    if (spec.width < 0 || static_cast<long long>(text.size()) >= spec.width)
        return;
    const std::size_t missing =
        static_cast<std::size_t>(std::min(spec.width, kMaxNumberField)) - text.size();
    if (spec.Has('-'))
        text.append(missing, ' ');
    else if (spec.Has('0') && zeroAllowed)
        text.insert(!text.empty() && std::strchr("+- ", text[0]) ? 1 : 0, missing, '0');
    else
        text.insert(0, missing, ' ');
}

bool IsOneOf(char letter, const char *letters) {
    return letter != '\0' && std::strchr(letters, letter) != nullptr;
}

} // namespace

PrintfArg::PrintfArg(int value) : m_type(TYP_INT), m_int(value) {}
PrintfArg::PrintfArg(unsigned int value) : m_type(TYP_UINT), m_uint(value) {}
PrintfArg::PrintfArg(float value) : m_type(TYP_FLOAT), m_double(value) {}
PrintfArg::PrintfArg(double value) : m_type(TYP_FLOAT), m_double(value) {}
PrintfArg::PrintfArg(long double value)
    : m_type(TYP_LONG_DOUBLE), m_double(static_cast<double>(value)) {}
PrintfArg::PrintfArg(char value) : m_type(TYP_CHAR), m_char(value) {}
PrintfArg::PrintfArg(const char *text) : m_type(TYP_CONST_CHAR_PTR), m_text(text) {}
PrintfArg::PrintfArg(const std::string *text) : m_type(TYP_CONST_STRING_PTR), m_string(text) {}
PrintfArg::PrintfArg(char *text) : m_type(TYP_CHAR_PTR), m_text(text) {}
PrintfArg::PrintfArg(std::string *text) : m_type(TYP_STRING_PTR), m_string(text) {}

bool PrintfArg::IntegerValue(long long &value) const {
    switch (m_type) {
    case TYP_INT:
        value = m_int;
        return true;
    case TYP_UINT:
        value = m_uint;
        return true;
    case TYP_CHAR:
        value = m_char;
        return true;
    default:
        return false;
    }
}

std::string PrintfArg::Format(const std::string &spec) const {
    if (spec.empty() || spec[0] != '%')
        return spec;
    switch (m_type) {
    case TYP_CONST_CHAR_PTR:
    case TYP_CHAR_PTR:
    case TYP_CONST_STRING_PTR:
    case TYP_STRING_PTR:
        return FormatText(spec);
    default:
        return FormatNumber(spec);
    }
}

std::string PrintfArg::FormatNumber(const std::string &spec) const {
    const Spec parsed = ParseHead(spec.substr(0, std::min<std::size_t>(spec.size() - 1, 14)));
    // A conversion the C formatter cannot take is left as written.
    if (!parsed.valid)
        return spec;
    char letter = spec.back();
    std::string text;
    switch (m_type) {
    case TYP_INT:
    case TYP_UINT:
    case TYP_CHAR: {
        const bool isChar = m_type == TYP_CHAR;
        if (!IsOneOf(letter, isChar ? "cdu" : "dcxXu"))
            letter = isChar ? 'c' : m_type == TYP_INT ? 'd' : 'u';
        const int asInt = m_type == TYP_INT ? m_int : isChar ? m_char : static_cast<int>(m_uint);
        const char *size = parsed.shortSize && letter != 'c' ? "h" : "";
        const std::string c = CSpec(parsed, true, kMaxNumberField, size, letter);
        if (letter == 'd' || letter == 'c')
            text = CFormat(c, asInt);
        else
            text = CFormat(c, m_type == TYP_UINT ? m_uint : static_cast<unsigned int>(asInt));
        break;
    }
    default: {
        if (!IsOneOf(letter, "feg"))
            letter = 'f';
        if (letter == 'f') {
            text = CFormat(CSpec(parsed, true, kMaxNumberField, "", letter), m_double);
        } else {
            // The exponent is widened before padding, so the width counts it.
            text = CFormat(CSpec(parsed, false, kMaxNumberField, "", letter), m_double);
            WidenExponent(text);
            Pad(text, parsed, std::isfinite(m_double));
        }
        break;
    }
    }
    if (text.size() > kNumberLimit)
        text.resize(kNumberLimit);
    return text;
}

std::string PrintfArg::FormatText(const std::string &spec) const {
    const char *text = nullptr;
    if (m_type == TYP_CONST_CHAR_PTR || m_type == TYP_CHAR_PTR)
        text = m_text;
    else if (m_string)
        text = m_string->c_str();
    if (!text)
        return "NULL";
    const Spec parsed = ParseHead(spec.substr(0, std::min<std::size_t>(spec.size() - 1, 14)));
    if (!parsed.valid)
        return spec;
    const std::size_t limit = std::strlen(text) + kTextReserve;
    std::string result =
        CFormat(CSpec(parsed, true, static_cast<long long>(limit) + 1, "", 's'), text);
    if (result.size() > limit)
        result.resize(limit);
    return result;
}

int StringPrintf(std::string &out, const std::string &format, const PrintfArg *const *args,
                 int count) {
    static const char *const conversions = "cCdiouxXeEfgGnpsS*";
    static const char *const letters = "cCdiouxXeEfgGnpsS";
    if (!args)
        count = 0;
    std::string w = format;
    out.clear();
    std::size_t p = 0;
    int i = 0;
    while (p < w.size()) {
        const std::size_t c = w.find('%', p);
        if (c == std::string::npos)
            break;
        out.append(w, p, c - p);
        if (c + 1 < w.size() && w[c + 1] == '%') {
            out += '%';
            p = c + 2;
            continue;
        }
        const std::size_t letter = w.find_first_of(conversions, c + 1);
        if (letter == std::string::npos) {
            p = c;
            break;
        }
        if (w[letter] == '*') {
            long long value = 0;
            if (i < count && args[i] && args[i]->IntegerValue(value)) {
                // Read the same conversion again, now with the number in it.
                w.replace(letter, 1, std::to_string(value));
                ++i;
                p = c;
                continue;
            }
            const std::size_t end = w.find_first_of(letters, letter + 1);
            if (end == std::string::npos) {
                p = c;
                break;
            }
            out.append(w, c, end + 1 - c);
            p = end + 1;
            continue;
        }
        const std::string spec = w.substr(c, letter + 1 - c);
        out += i < count && args[i] ? args[i]->Format(spec) : spec;
        p = letter + 1;
        ++i;
    }
    if (p < w.size())
        out.append(w, p, std::string::npos);
    return static_cast<int>(out.size());
}

int BufferPrintf(char *destination, std::size_t size, const std::string &format,
                 const PrintfArg *const *args, int count) {
    if (!destination || size == 0)
        return 0;
    std::string text;
    StringPrintf(text, format, args, count);
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(destination, text.data(), length);
    destination[length] = '\0';
    return static_cast<int>(length);
}

int FilePrintf(std::FILE *file, const std::string &format, const PrintfArg *const *args,
               int count) {
    if (!file)
        return EOF;
    std::string text;
    const int length = StringPrintf(text, format, args, count);
    const int written = std::fputs(text.c_str(), file);
    return written < 0 ? written : length;
}
