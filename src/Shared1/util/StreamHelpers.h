#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace zyl::util::stream {

// A short-lived adapter around the caller's data that reads or writes one
// field with the ordinary stream operators.
class Helper {
  public:
    virtual ~Helper() = default;
    virtual std::istream &Read(std::istream &in) = 0;
    virtual std::ostream &Write(std::ostream &out) const = 0;
};

inline std::istream &operator>>(std::istream &in, Helper &&helper) { return helper.Read(in); }
inline std::istream &operator>>(std::istream &in, Helper &helper) { return helper.Read(in); }
inline std::ostream &operator<<(std::ostream &out, const Helper &helper) {
    return helper.Write(out);
}

// Free text between double quotes among blank-separated words. There is no
// escape: a double quote can never be part of the text. An unquoted word
// reads as it stands; an unclosed quote runs to the end of the stream.
class QuoteHelp : public Helper {
  public:
    explicit QuoteHelp(std::string &text) : m_text(text) {}
    std::istream &Read(std::istream &in) override;
    std::ostream &Write(std::ostream &out) const override;

  private:
    std::string &m_text;
};

// Numbers each followed by the separator, the last one too. Reading takes
// nothing from the stream.
template <typename Iterator> class RangeHelp : public Helper {
  public:
    RangeHelp(Iterator first, Iterator last, char separator)
        : m_first(first), m_last(last), m_separator(separator) {}
    std::istream &Read(std::istream &in) override { return in; }
    std::ostream &Write(std::ostream &out) const override {
        for (Iterator value = m_first; value != m_last; ++value)
            out << *value << m_separator;
        return out;
    }

  private:
    Iterator m_first;
    Iterator m_last;
    char m_separator;
};

} // namespace zyl::util::stream

namespace zyl::util {

// The whole file into `text`; false, and the text unchanged, when it cannot
// be opened.
bool ReadStreamFileToString(const std::string &path, std::string &text);

} // namespace zyl::util
