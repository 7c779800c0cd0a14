#pragma once

#include <string_view>

namespace zyl {

// The tokens of a MIF line: separated by blanks, commas and tabs, and also
// by parentheses in the data part; a token may stand in double or single
// quotes.
class MifTokens {
  public:
    MifTokens(std::string_view a_line, bool a_dataPart) : m_rest(a_line), m_data(a_dataPart) {}

    bool Next(std::string_view &a_token);
    bool NextDouble(double &a_value);
    // A number, truncated.
    bool NextInt(int &a_value);
    // What the tokens so far have not used, without leading separators.
    std::string_view Rest();

  private:
    bool IsSeparator(char a_c) const {
        return a_c == ' ' || a_c == ',' || a_c == '\t' || a_c == '\r' || a_c == '\n' ||
               (m_data && (a_c == '(' || a_c == ')'));
    }

    std::string_view m_rest;
    bool m_data;
};

// The token as a whole number; false when it is none.
bool MifTokenToDouble(std::string_view a_token, double &a_value);

} // namespace zyl
