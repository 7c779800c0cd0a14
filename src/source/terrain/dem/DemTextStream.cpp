#include "source/terrain/dem/DemTextStream.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kDemTextChunk = 1 << 20;
// Longer than any number a raster holds, so a number never straddles the
// end of the buffer.
constexpr std::size_t kDemLongestNumber = 4096;

bool IsDemTextSpace(char a_char) {
    return a_char == ' ' || a_char == '\n' || a_char == '\r' || a_char == '\t' || a_char == '\f' ||
           a_char == '\v';
}

} // namespace

DemTextStream::DemTextStream(std::FILE *a_file)
    : m_file(a_file), m_buffer(kDemTextChunk + kDemLongestNumber + 1) {}

void DemTextStream::Ensure(std::size_t a_wanted) {
    if (m_end - m_pos >= a_wanted || m_fileEnded)
        return;
    std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
    m_end -= m_pos;
    m_pos = 0;
    while (m_end < a_wanted && !m_fileEnded) {
        const std::size_t got =
            std::fread(m_buffer.data() + m_end, 1, m_buffer.size() - 1 - m_end, m_file);
        m_end += got;
        if (got == 0)
            m_fileEnded = true;
    }
}

bool DemTextStream::ReadLine(std::string &a_line) {
    a_line.clear();
    Ensure(1);
    if (m_pos == m_end)
        return false;
    while (true) {
        Ensure(2);
        if (m_pos == m_end)
            return true;
        const char c = m_buffer[m_pos++];
        if (c == '\n')
            return true;
        if (c == '\r') {
            if (m_pos < m_end && m_buffer[m_pos] == '\n')
                ++m_pos;
            return true;
        }
        a_line.push_back(c);
    }
}

DemTextStream::Number DemTextStream::NextNumber(double &a_value) {
    while (true) {
        Ensure(kDemLongestNumber);
        while (m_pos < m_end && IsDemTextSpace(m_buffer[m_pos]))
            ++m_pos;
        if (m_pos == m_end) {
            if (m_fileEnded)
                return Number::kEnd;
            continue;
        }
        if (m_end - m_pos < kDemLongestNumber)
            Ensure(kDemLongestNumber);
        break;
    }
    const char *first = m_buffer.data() + m_pos;
    const char *last = m_buffer.data() + m_end;
    if (*first == '+')
        ++first;
    auto [next, error] = std::from_chars(first, last, a_value);
    if (error == std::errc::result_out_of_range) {
        m_buffer[m_end] = '\0';
        char *end = nullptr;
        a_value = std::strtod(m_buffer.data() + m_pos, &end);
        next = end;
    } else if (error != std::errc()) {
        return Number::kNotANumber;
    }
    m_pos = static_cast<std::size_t>(next - m_buffer.data());
    return Number::kRead;
}
