#include "Shared1/dataio/CharTokenReaders.h"

#include "Shared1/dataio/NumberScan.h"
#include "Shared1/errorstack/ErrorStack.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; }
bool IsWordSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n'; }

struct Token {
    bool found = false;
    std::string_view text;
    std::size_t end = 0; // just after the token (after its closing quote)
    bool quoted = false;
    bool closed = false;
};

// Finds the next token of the line without changing it.
Token FindToken(const char *line, bool (*separator)(char), bool quotes) {
    Token token;
    std::size_t p = 0;
    while (line[p] && separator(line[p]))
        ++p;
    if (!line[p])
        return token;
    token.found = true;
    if (quotes && line[p] == '"') {
        token.quoted = true;
        const char *close = std::strchr(line + p + 1, '"');
        token.closed = close != nullptr;
        const std::size_t last = close ? static_cast<std::size_t>(close - line) : std::strlen(line);
        token.text = std::string_view(line + p + 1, last - p - 1);
        token.end = close ? last + 1 : last;
        return token;
    }
    std::size_t q = p;
    while (line[q] && !separator(line[q]))
        ++q;
    token.text = std::string_view(line + p, q - p);
    token.end = q;
    return token;
}

// Drops the token and, unless kept, the separators after it from the line.
void Consume(char *line, const Token &token, bool (*separator)(char), bool keepSeparators) {
    if (token.quoted) {
        // The quotes are blanked in the buffer, as the older readers expect.
        line[token.text.data() - line - 1] = ' ';
        if (token.closed)
            line[token.end - 1] = ' ';
    }
    // The blank left where the closing quote was counts as a separator after the token.
    std::size_t p = token.quoted && token.closed ? token.end - 1 : token.end;
    if (!keepSeparators)
        while (line[p] && separator(line[p]))
            ++p;
    daiRemoveChars(line, 0, static_cast<unsigned>(p));
}

BOOL ReadName(char *line, char *name, std::size_t capacity, bool keepSeparators) {
    if (capacity > 0)
        name[0] = '\0';
    const Token token = FindToken(line, IsSeparator, true);
    if (!token.found || token.text.size() + 1 > capacity)
        return 0;
    const std::string text(token.text);
    Consume(line, token, IsSeparator, keepSeparators);
    std::memcpy(name, text.c_str(), text.size() + 1);
    return 1;
}

// Reads the next token as an integer ("%d"); its 64-bit value, or false.
bool ReadInteger(char *line, std::int64_t &value) {
    const Token token = FindToken(line, IsSeparator, false);
    if (!token.found)
        return false;
    if (!daiScanInteger(token.text.data(), token.text.data() + token.text.size(), value))
        return false;
    Consume(line, token, IsSeparator, false);
    return true;
}

// The field of a fixed-width record; false when the line is shorter than start.
bool Field(const char *line, int start, int end, std::string_view &field) {
    if (start < 0)
        return false;
    const std::size_t length = std::strlen(line);
    if (length < static_cast<std::size_t>(start))
        return false;
    const std::size_t first = static_cast<std::size_t>(start);
    const std::size_t count = end < start ? 0 : static_cast<std::size_t>(end - start) + 1;
    field = std::string_view(line + first, std::min(count, length - first));
    return true;
}

} // namespace

BOOL daReadNameFromChars(char *line, char *name, std::size_t capacity) {
    return ReadName(line, name, capacity, false);
}

BOOL daReadNameFromCharsKeepSep(char *line, char *name, std::size_t capacity) {
    return ReadName(line, name, capacity, true);
}

BOOL daReadCStringFromChars(char *line, CString &name) {
    const Token token = FindToken(line, IsSeparator, true);
    if (!token.found)
        return 0;
    const std::string text(token.text);
    Consume(line, token, IsSeparator, false);
    name = text;
    return 1;
}

BOOL daReadDoubleFromChars(char *line, double *value) {
    *value = 0.0;
    const Token token = FindToken(line, IsSeparator, false);
    if (!token.found)
        return 0;
    double number = 0.0;
    if (!daiScanDecimal(token.text.data(), token.text.data() + token.text.size(), number)) {
        zyl::ErrorStack::Instance().AddError(daiIsNaNWord(token.text) ? "NaN found"
                                                                      : "Unrecognized text found");
        return 0;
    }
    Consume(line, token, IsSeparator, false);
    *value = number;
    return 1;
}

BOOL daReadIntFromChars(char *line, int *value) {
    *value = 0;
    std::int64_t number = 0;
    if (!ReadInteger(line, number))
        return 0;
    *value = static_cast<int>(static_cast<std::uint32_t>(number));
    return 1;
}

BOOL daReadLongFromChars(char *line, long *value) {
    *value = 0;
    std::int64_t number = 0;
    if (!ReadInteger(line, number))
        return 0;
    *value = static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
    return 1;
}

BOOL daReadByteFromChars(char *line, char *value) {
    *value = 0;
    std::int64_t number = 0;
    if (!ReadInteger(line, number))
        return 0;
    *value = static_cast<char>(static_cast<unsigned char>(number & 0xFF));
    return 1;
}

BOOL daReadWordFromChars(char *line, char *word, std::size_t capacity) {
    const Token token = FindToken(line, IsWordSeparator, false);
    if (!token.found || token.text.size() + 1 > capacity)
        return 0;
    const std::string text(token.text);
    Consume(line, token, IsWordSeparator, false);
    std::memcpy(word, text.c_str(), text.size() + 1);
    return 1;
}

BOOL daReadFixedWidthDouble(const char *line, int start, int end, double *value) {
    *value = 0.0;
    std::string_view field;
    if (!Field(line, start, end, field))
        return 0;
    if (daiIsNaNWord(field))
        return 1;
    double number = 0.0;
    if (!daiScanDecimal(field.data(), field.data() + field.size(), number))
        return 0;
    *value = number;
    return 1;
}

BOOL daReadFixedWidthString(const char *line, int start, int end, char *text,
                            std::size_t capacity) {
    if (capacity > 0)
        text[0] = '\0';
    std::string_view field;
    if (!Field(line, start, end, field))
        return 0;
    while (!field.empty() && IsSeparator(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsSeparator(field.back()))
        field.remove_suffix(1);
    if (field.empty() || field.size() + 1 > capacity)
        return 0;
    std::memcpy(text, field.data(), field.size());
    text[field.size()] = '\0';
    return 1;
}

namespace {

BOOL FixedWidthInteger(const char *line, int start, int end, std::int64_t &value) {
    value = 0;
    std::string_view field;
    if (!Field(line, start, end, field))
        return 0;
    if (field.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos)
        return 0;
    if (!daiScanInteger(field.data(), field.data() + field.size(), value))
        value = 0;
    return 1;
}

} // namespace

BOOL daReadFixedWidthInt(const char *line, int start, int end, int *value) {
    std::int64_t number = 0;
    const BOOL result = FixedWidthInteger(line, start, end, number);
    *value = static_cast<int>(static_cast<std::uint32_t>(number));
    return result;
}

BOOL daReadFixedWidthByte(const char *line, int start, int end, char *value) {
    std::int64_t number = 0;
    const BOOL result = FixedWidthInteger(line, start, end, number);
    *value = static_cast<char>(static_cast<unsigned char>(number & 0xFF));
    return result;
}

int daiRemoveChars(char *text, unsigned pos, unsigned count) {
    const std::size_t length = std::strlen(text);
    if (pos >= length)
        return -1;
    if (count == 0)
        return 0;
    if (static_cast<std::size_t>(pos) + count >= length) {
        text[pos] = '\0';
        return 0;
    }
    std::memmove(text + pos, text + pos + count, length - pos - count + 1);
    return 0;
}
