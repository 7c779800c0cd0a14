#include "Shared1/util/StreamHelpers.h"

#include <fstream>
#include <sstream>

namespace zyl::util::stream {

std::istream &QuoteHelp::Read(std::istream &in) {
    in >> m_text;
    if (m_text.empty() || m_text.front() != '"' || in.fail())
        return in;
    m_text.erase(0, 1);
    if (!m_text.empty() && m_text.back() == '"') {
        m_text.pop_back();
        return in;
    }
    if (in.eof())
        return in;
    // The blank that ended the word belongs to the quoted text, so blanks,
    // tabs and line breaks inside the quotes come back exactly.
    std::string rest;
    std::getline(in, rest, '"');
    m_text += rest;
    return in;
}

std::ostream &QuoteHelp::Write(std::ostream &out) const { return out << '"' << m_text << '"'; }

} // namespace zyl::util::stream

namespace zyl::util {

bool ReadStreamFileToString(const std::string &path, std::string &text) {
    std::ifstream file(path);
    if (!file)
        return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

} // namespace zyl::util
