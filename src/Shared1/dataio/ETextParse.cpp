#include "Shared1/dataio/ETextParse.h"

namespace {

void FillTable(std::array<bool, 256> &table, const std::string &set) {
    table.fill(false);
    for (char c : set)
        table[static_cast<unsigned char>(c)] = true;
}

} // namespace

ETextParse &ETextParse::Instance() {
    static ETextParse instance;
    return instance;
}

ETextParse::ETextParse() {
    SetWhiteSpace(" ,\t\r\n");
    SetDelimiter("\"");
}

void ETextParse::SetWhiteSpace(const std::string &whiteSpace) {
    m_whiteSpace = whiteSpace;
    FillTable(m_isWhiteSpace, m_whiteSpace);
}

void ETextParse::SetDelimiter(const std::string &delimiter) {
    m_delimiter = delimiter;
    FillTable(m_isDelimiter, m_delimiter);
}

TempTxtWhiteSpaceChanger::TempTxtWhiteSpaceChanger(const std::string &whiteSpace)
    : m_saved(ETextParse::Instance().GetWhiteSpace()) {
    ETextParse::Instance().SetWhiteSpace(whiteSpace);
}

TempTxtWhiteSpaceChanger::~TempTxtWhiteSpaceChanger() {
    ETextParse::Instance().SetWhiteSpace(m_saved);
}

TempTxtDelimiterChanger::TempTxtDelimiterChanger(const std::string &delimiter)
    : m_saved(ETextParse::Instance().GetDelimiter()) {
    ETextParse::Instance().SetDelimiter(delimiter);
}

TempTxtDelimiterChanger::~TempTxtDelimiterChanger() {
    ETextParse::Instance().SetDelimiter(m_saved);
}
