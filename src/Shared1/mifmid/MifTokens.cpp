#include "Shared1/mifmid/MifTokens.h"

#include "Shared1/dataio/NumberScan.h"

#include <cmath>
#include <limits>

namespace zyl {

bool MifTokenToDouble(std::string_view a_token, double &a_value) {
    const char *last = a_token.data() + a_token.size();
    double value = 0.0;
    if (a_token.empty() || daiScanDecimal(a_token.data(), last, value) != last)
        return false;
    a_value = value;
    return true;
}

std::string_view MifTokens::Rest() {
    std::size_t at = 0;
    while (at < m_rest.size() && IsSeparator(m_rest[at]))
        ++at;
    m_rest.remove_prefix(at);
    return m_rest;
}

bool MifTokens::Next(std::string_view &a_token) {
    Rest();
    if (m_rest.empty())
        return false;
    const char first = m_rest.front();
    if (first == '"' || first == '\'') {
        const std::size_t close = m_rest.find(first, 1);
        const std::size_t end = close == std::string_view::npos ? m_rest.size() : close;
        a_token = m_rest.substr(1, end - 1);
        m_rest.remove_prefix(close == std::string_view::npos ? m_rest.size() : close + 1);
        return true;
    }
    std::size_t end = 1;
    while (end < m_rest.size() && !IsSeparator(m_rest[end]))
        ++end;
    a_token = m_rest.substr(0, end);
    m_rest.remove_prefix(end);
    return true;
}

bool MifTokens::NextDouble(double &a_value) {
    std::string_view token;
    return Next(token) && MifTokenToDouble(token, a_value);
}

bool MifTokens::NextInt(int &a_value) {
    double value = 0.0;
    if (!NextDouble(value) || !std::isfinite(value) ||
        std::fabs(value) >= static_cast<double>(std::numeric_limits<int>::max()))
        return false;
    a_value = static_cast<int>(value);
    return true;
}

} // namespace zyl
