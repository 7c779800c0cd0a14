#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

// The framework's narrow string: bytes, like std::string, with the member
// names the older code uses. Removing text from the front is cheap (the
// start moves), so readers that consume a line token by token stay linear.
class CString {
  public:
    CString() = default;
    CString(const char *text) : m_text(text ? text : "") {}
    CString(const char *text, int length) : m_text(text, static_cast<std::size_t>(length)) {}
    CString(const std::string &text) : m_text(text) {}
    CString(std::string_view text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size() - m_start); }
    bool IsEmpty() const { return m_text.size() == m_start; }
    void Empty() {
        m_text.clear();
        m_start = 0;
    }
    const char *GetString() const { return m_text.c_str() + m_start; }
    char GetAt(int index) const { return m_text[m_start + static_cast<std::size_t>(index)]; }
    char operator[](int index) const { return GetAt(index); }
    std::string_view View() const { return std::string_view(m_text).substr(m_start); }
    std::string ToStdString() const { return std::string(View()); }

    // Removes `count` characters from `index` on; returns the new length.
    int Delete(int index, int count = 1);

    CString &operator=(const char *text);
    CString &operator=(const std::string &text);
    CString &operator=(std::string_view text);
    CString &operator+=(const CString &text);
    CString &operator+=(const char *text);
    CString &operator+=(std::string_view text);
    CString &operator+=(char c);

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    friend bool operator==(const CString &a, const CString &b) { return a.View() == b.View(); }
    friend bool operator==(const CString &a, const char *b) { return a.View() == (b ? b : ""); }
    friend bool operator<(const CString &a, const CString &b) { return a.View() < b.View(); }
    friend CString operator+(CString a, const CString &b) { return a += b; }
    friend std::ostream &operator<<(std::ostream &out, const CString &text) {
        return out << text.View();
    }

  private:
    // Drops the consumed front for good before an edit that needs the whole buffer.
    void Compact();

    std::string m_text;
    std::size_t m_start = 0; // the text begins here; what lies before was deleted
};
