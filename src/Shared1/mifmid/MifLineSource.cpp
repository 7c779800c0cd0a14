#include "Shared1/mifmid/MifLineSource.h"

#include <cstring>

namespace zyl {

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
}

MifLineSource::~MifLineSource() { Close(); }

bool MifLineSource::Open(const std::filesystem::path &a_path) {
    Close();
    m_file = std::fopen(a_path.c_str(), "rb");
    m_buffer.resize(kBlockSize);
    return m_file != nullptr;
}

void MifLineSource::Close() {
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_begin = m_end = 0;
    m_atEnd = false;
}

bool MifLineSource::Refill() {
    if (!m_file || m_atEnd)
        return false;
    const std::size_t got = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    m_begin = 0;
    m_end = got;
    m_atEnd = got == 0;
    return got > 0;
}

bool MifLineSource::Next(std::string_view &a_line) {
    m_longLine.clear();
    bool any = false;
    for (;;) {
        if (m_begin == m_end && !Refill())
            break;
        any = true;
        const char *start = m_buffer.data() + m_begin;
        const void *newline = std::memchr(start, '\n', m_end - m_begin);
        if (!newline) {
            // The line goes on in the next block.
            m_longLine.append(start, m_end - m_begin);
            m_begin = m_end;
            continue;
        }
        const std::size_t length = static_cast<const char *>(newline) - start;
        m_begin += length + 1;
        if (m_longLine.empty()) {
            a_line = std::string_view(start, length);
        } else {
            m_longLine.append(start, length);
            a_line = m_longLine;
        }
        if (!a_line.empty() && a_line.back() == '\r')
            a_line.remove_suffix(1);
        return true;
    }
    if (!any)
        return false;
    a_line = m_longLine;
    if (!a_line.empty() && a_line.back() == '\r')
        a_line.remove_suffix(1);
    return true;
}

} // namespace zyl
