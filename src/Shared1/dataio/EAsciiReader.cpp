#include "Shared1/dataio/EAsciiReader.h"

#include "Shared1/dataio/NumberScan.h"
#include "Shared1/dataio/ioexception.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace zyl {

EAsciiReader::EAsciiReader() {
    CString unused;
    SetDelimiters(unused, m_delimiters.c_str());
}

void EAsciiReader::Seek(std::int64_t, int) {}

std::int64_t EAsciiReader::Tell() { return 0; }

bool EAsciiReader::SetThrowOnError(bool throwOnError) {
    const bool previous = m_throwOnError;
    m_throwOnError = throwOnError;
    return previous;
}

void EAsciiReader::SetDelimiters(CString &previous, const char *delimiters) {
    previous = m_delimiters;
    m_delimiters = delimiters ? delimiters : "";
    m_isDelimiter.fill(false);
    for (char c : m_delimiters)
        m_isDelimiter[static_cast<unsigned char>(c)] = true;
}

void EAsciiReader::DropLine() {
    m_lineLoaded = false;
    m_line.clear();
    m_lineLength = 0;
    m_cursor = 0;
}

void EAsciiReader::DropReadAhead() {
    m_input.clear();
    m_inputPos = 0;
    m_sourceEnded = false;
}

bool EAsciiReader::Fill() {
    if (m_sourceEnded)
        return false;
    const std::string_view chunk = ReadChunk();
    if (chunk.empty()) {
        m_sourceEnded = true;
        return false;
    }
    if (m_inputPos > 0) {
        m_input.erase(0, m_inputPos);
        m_inputPos = 0;
    }
    m_input.append(chunk);
    return true;
}

bool EAsciiReader::ReadLine(CString *out) {
    if (!IsOpen())
        return false;
    DropLine();
    // Offsets from m_inputPos, kept across refills so a long line is scanned once.
    std::size_t scanned = 0;
    std::size_t textLength = 0;
    std::size_t endLength = 0;
    for (;;) {
        const char *begin = m_input.data() + m_inputPos;
        const std::size_t available = m_input.size() - m_inputPos;
        const char *from = begin + scanned;
        const std::size_t rest = available - scanned;
        const char *lineFeed = static_cast<const char *>(std::memchr(from, '\n', rest));
        const std::size_t searchLength =
            lineFeed ? static_cast<std::size_t>(lineFeed - from) : rest;
        const char *carriageReturn =
            static_cast<const char *>(std::memchr(from, '\r', searchLength));
        if (carriageReturn) {
            std::size_t run = static_cast<std::size_t>(carriageReturn - begin);
            while (run < available && begin[run] == '\r')
                ++run;
            if (run == available && !m_sourceEnded) {
                // Whether a line feed follows the carriage returns is in the next piece.
                scanned = static_cast<std::size_t>(carriageReturn - begin);
                Fill();
                continue;
            }
            textLength = static_cast<std::size_t>(carriageReturn - begin);
            if (run < available && begin[run] == '\n')
                endLength = run + 1 - textLength; // CR...CR LF: one line end
            else
                endLength = 1; // a lone CR; the next one ends a blank line
            break;
        }
        if (lineFeed) {
            textLength = static_cast<std::size_t>(lineFeed - begin);
            endLength = 1;
            break;
        }
        scanned = available;
        if (!Fill()) {
            textLength = available;
            endLength = 0;
            break;
        }
    }
    if (textLength + endLength == 0)
        return false;
    m_line.assign(m_input, m_inputPos, textLength);
    m_inputPos += textLength + endLength;
    m_lineLength = static_cast<int>(std::min<std::size_t>(textLength + endLength, INT_MAX));
    m_lineLoaded = true;
    m_cursor = 0;
    ++m_lineCount;
    if (out)
        *out = m_line;
    return true;
}

void EAsciiReader::Rewind() {
    if (!IsOpen())
        return;
    DropLine();
    DropReadAhead();
    RewindSource();
    m_lineCount = 0;
}

double EAsciiReader::FractionRead() {
    if (!IsOpen() || !(m_fileSize > 0.0))
        return 0.0;
    return static_cast<double>(Tell()) / m_fileSize;
}

bool EAsciiReader::FailNotANumber() {
    if (m_throwOnError)
        throw ioTextNotANumber();
    return false;
}

bool EAsciiReader::SkipDelimiters() {
    while (m_cursor < m_line.size() && IsDelimiter(m_line[m_cursor]))
        ++m_cursor;
    return m_cursor < m_line.size();
}

bool EAsciiReader::ReadIntegerInRange(std::int64_t &number, std::int64_t minimum,
                                      std::int64_t maximum, bool allowMinus) {
    if (!m_lineLoaded)
        return FailNotANumber();
    const std::size_t start = m_cursor;
    const char *end = nullptr;
    if (SkipDelimiters())
        end = daiScanInteger(Cursor(), LineEnd(), number, allowMinus);
    if (!end || number < minimum || number > maximum) {
        m_cursor = start;
        return FailNotANumber();
    }
    m_cursor = static_cast<std::size_t>(end - m_line.data());
    return true;
}

bool EAsciiReader::ReadInt(int &value) {
    std::int64_t number = 0;
    if (!ReadIntegerInRange(number, INT_MIN, INT_MAX, true))
        return false;
    value = static_cast<int>(number);
    return true;
}

bool EAsciiReader::ReadUnsigned(std::uint32_t &value) {
    std::int64_t number = 0;
    if (!ReadIntegerInRange(number, 0, UINT32_MAX, false))
        return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool EAsciiReader::ReadDouble(double &value) {
    if (!m_lineLoaded)
        return FailNotANumber();
    const std::size_t start = m_cursor;
    const char *end = nullptr;
    if (SkipDelimiters())
        end = daiScanReal(Cursor(), LineEnd(), value);
    if (!end) {
        m_cursor = start;
        return FailNotANumber();
    }
    m_cursor = static_cast<std::size_t>(end - m_line.data());
    return true;
}

bool EAsciiReader::ReadBool(bool &value) {
    int number = 0;
    if (!ReadInt(number))
        return false;
    value = number != 0;
    return true;
}

bool EAsciiReader::ReadByte(unsigned char &value) {
    int number = 0;
    if (!ReadInt(number))
        return false;
    value = static_cast<unsigned char>(number & 0xFF);
    return true;
}

bool EAsciiReader::ReadString(CString &out, bool peek) {
    if (!m_lineLoaded || !SkipDelimiters()) {
        if (peek || !m_throwOnError)
            return false;
        throw ioNoText();
    }
    if (peek)
        return true;
    const char first = m_line[m_cursor];
    if (first == '"' || first == '\'') {
        const std::size_t open = m_cursor + 1;
        const std::size_t close = m_line.find(first, open);
        if (close == std::string::npos) {
            out = std::string_view(m_line).substr(open);
            if (m_throwOnError)
                throw ioNoCloseQuote();
            m_cursor = m_line.size();
            return true;
        }
        out = std::string_view(m_line).substr(open, close - open);
        m_cursor = close + 1;
        return true;
    }
    std::size_t end = m_cursor;
    while (end < m_line.size() && !IsDelimiter(m_line[end]))
        ++end;
    out = std::string_view(m_line).substr(m_cursor, end - m_cursor);
    m_cursor = end;
    return true;
}

bool EAsciiReader::ReadStdString(std::string &out) {
    CString token;
    if (!ReadString(token))
        return false;
    out = token.View();
    return true;
}

bool EAsciiReader::ReadChar(char &out) {
    if (!m_lineLoaded || m_cursor >= m_line.size())
        return false;
    out = m_line[m_cursor++];
    return true;
}

namespace {

std::string TrimField(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first != std::string_view::npos)
        field = field.substr(first, field.find_last_not_of(' ') - first + 1);
    if (!field.empty() && field.front() == '"')
        field.remove_prefix(1);
    if (!field.empty() && field.back() == '"')
        field.remove_suffix(1);
    return std::string(field);
}

} // namespace

bool EAsciiReader::ReadAllStrings(std::vector<std::string> &out) {
    if (!m_lineLoaded) {
        if (m_throwOnError)
            throw ioNoText();
        return false;
    }
    out.clear();
    const std::string_view text = std::string_view(m_line).substr(m_cursor);
    if (m_delimiters.empty()) {
        out.push_back(TrimField(text));
        return true;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(m_delimiters, start);
        if (found == std::string_view::npos) {
            out.push_back(TrimField(text.substr(start)));
            return true;
        }
        out.push_back(TrimField(text.substr(start, found - start)));
        start = found + m_delimiters.size();
    }
}

bool EAsciiReader::ReadStringInColumns(int first, int last, CString &out) {
    const int low = std::min(first, last);
    int high = std::max(first, last);
    if (!m_lineLoaded || low < 0 || low >= m_lineLength) {
        if (m_throwOnError)
            throw ioNoText();
        return false;
    }
    if (high >= m_lineLength)
        high = m_lineLength - 1;
    const std::size_t start = std::min(m_cursor + static_cast<std::size_t>(low), m_line.size());
    out = std::string_view(m_line).substr(start, static_cast<std::size_t>(high - low) + 1);
    return true;
}

bool EAsciiReader::ReadStdStringInColumns(int first, int last, std::string &out) {
    CString text;
    const bool result = ReadStringInColumns(first, last, text);
    out = text.View();
    return result;
}

bool EAsciiReader::ReadIntInColumns(int first, int last, int &value) {
    CString text;
    if (!ReadStringInColumns(first, last, text))
        return FailNotANumber();
    std::int64_t number = 0;
    const std::string_view field = text.View();
    if (!daiScanInteger(field.data(), field.data() + field.size(), number))
        return FailNotANumber();
    value = static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
    return true;
}

bool EAsciiReader::ReadDoubleInColumns(int first, int last, double &value) {
    CString text;
    if (!ReadStringInColumns(first, last, text))
        return FailNotANumber();
    const std::string_view field = text.View();
    if (!daiScanDecimal(field.data(), field.data() + field.size(), value))
        return FailNotANumber();
    return true;
}

} // namespace zyl
