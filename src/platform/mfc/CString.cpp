#include "platform/mfc/CString.h"

#include <algorithm>

namespace {

std::size_t Clamp(int value, std::size_t limit) {
    return value < 0 ? 0 : std::min(static_cast<std::size_t>(value), limit);
}

} // namespace

void CString::Compact() {
    if (m_start > 0) {
        m_text.erase(0, m_start);
        m_start = 0;
    }
}

int CString::Delete(int index, int count) {
    const std::size_t length = m_text.size() - m_start;
    const std::size_t first = Clamp(index, length);
    const std::size_t n = std::min(Clamp(count, length), length - first);
    if (first == 0) {
        m_start += n;
        // Give the space back once most of the buffer is consumed text; the
        // copy is paid for by the deletions before it, so a long series of
        // front removals stays linear.
        if (m_start > 256 && m_start > m_text.size() / 2)
            Compact();
    } else {
        m_text.erase(m_start + first, n);
    }
    return GetLength();
}

CString &CString::operator=(const char *text) { return *this = std::string_view(text ? text : ""); }

CString &CString::operator=(const std::string &text) { return *this = std::string_view(text); }

CString &CString::operator=(std::string_view text) {
    if (text.data() >= m_text.data() && text.data() <= m_text.data() + m_text.size()) {
        // The text may be part of our own buffer.
        std::string copy(text);
        m_text.swap(copy);
    } else {
        m_text.assign(text);
    }
    m_start = 0;
    return *this;
}

CString &CString::operator+=(const CString &text) { return *this += text.View(); }

CString &CString::operator+=(const char *text) {
    return *this += std::string_view(text ? text : "");
}

CString &CString::operator+=(std::string_view text) {
    if (text.data() >= m_text.data() && text.data() <= m_text.data() + m_text.size()) {
        std::string copy(text);
        m_text.append(copy);
    } else {
        m_text.append(text);
    }
    return *this;
}

CString &CString::operator+=(char c) {
    m_text.push_back(c);
    return *this;
}

CString CString::Left(int count) const { return CString(View().substr(0, Clamp(count, SIZE_MAX))); }

CString CString::Mid(int first) const {
    const std::string_view text = View();
    return CString(text.substr(Clamp(first, text.size())));
}

CString CString::Mid(int first, int count) const {
    const std::string_view text = View();
    return CString(text.substr(Clamp(first, text.size()), Clamp(count, SIZE_MAX)));
}
