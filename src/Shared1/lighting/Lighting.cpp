#include "Shared1/lighting/Lighting.h"

#include <charconv>
#include <istream>
#include <locale>
#include <sstream>

namespace zyl {

namespace {
constexpr int LIGHTING_MAX_SCHEMES = 100;
}

Lighting::Lighting() : m_schemes(2) {
    for (std::size_t i = 0; i < m_schemes.size(); ++i)
        m_schemes[i].SetName("Lighting scheme " + std::to_string(i));
}

int Lighting::GetSelect() {
    if (m_schemes.empty())
        return 0;
    if (static_cast<unsigned>(m_select) >= m_schemes.size())
        m_select = static_cast<int>(m_schemes.size()) - 1;
    return m_select;
}

void Lighting::SetSelect(int index) {
    const int count = static_cast<int>(m_schemes.size());
    if (count == 0)
        m_select = 0;
    else
        m_select = index >= 0 && index < count ? index : count - 1;
}

LightingScheme &Lighting::Selected() { return m_schemes[static_cast<std::size_t>(GetSelect())]; }

std::string Lighting::ToString() const {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << (m_enable ? 1 : 0) << ' ' << m_select << ' ' << m_schemes.size() << ' ';
    for (const LightingScheme &scheme : m_schemes)
        text << scheme.ToString();
    text << ' ';
    return text.str();
}

std::istream &operator>>(std::istream &is, Lighting &lighting) {
    int enable = 0, select = 0;
    if (!(is >> enable) || !(is >> select))
        return is;
    std::string countText;
    std::getline(is, countText, '"');
    if (is)
        is.unget();
    else
        is.clear(is.rdstate() & ~std::ios::failbit);
    const auto first = countText.find_first_not_of(" \t\r\n");
    int count = 0;
    if (first != std::string::npos)
        std::from_chars(countText.data() + first, countText.data() + countText.size(), count);
    if (count > LIGHTING_MAX_SCHEMES)
        return is;
    std::vector<LightingScheme> schemes;
    if (count > 0) {
        for (int i = 0; i < count; ++i) {
            LightingScheme scheme;
            is >> scheme;
            schemes.push_back(std::move(scheme));
        }
    } else {
        for (;;) {
            LightingScheme scheme;
            is >> scheme;
            if (scheme.GetName().find(' ') == std::string::npos)
                break;
            schemes.push_back(std::move(scheme));
        }
    }
    lighting.m_enable = enable != 0;
    lighting.m_select = select;
    lighting.m_schemes = std::move(schemes);
    return is;
}

} // namespace zyl
