#include "Shared1/graphics/vDisplayOptions/VdoAxesValues.h"

#include "Shared1/graphics/vDisplayOptions/VdoValues.h"

#include <istream>
#include <sstream>

namespace zyl {

namespace {

// Each item is a value, "=", its key and a blank; reading skips the key.
template <class T> void AxesReadItem(std::istream &stream, T &value) {
    T read{};
    if (stream >> read)
        value = read;
    std::string key;
    stream >> key;
}

void AxesReadFlag(std::istream &stream, bool &flag) {
    int value = flag ? 1 : 0;
    AxesReadItem(stream, value);
    flag = value != 0;
}

} // namespace

std::string VdoAxesValuesAxis::ToString() const {
    std::ostringstream text;
    text << VdoQuoted(m_title) << "=title " << int(m_showLabels) << "=showLabels "
         << int(m_showTicks) << "=showTicks " << int(m_showMinorTicks) << "=showMinorTicks "
         << int(m_showGridLines) << "=showGridLines " << m_color << "=color ";
    return text.str();
}

void VdoAxesValuesAxis::FromStream(std::istream &stream) {
    m_title = VdoReadQuoted(stream);
    std::string key;
    stream >> key;
    AxesReadFlag(stream, m_showLabels);
    AxesReadFlag(stream, m_showTicks);
    AxesReadFlag(stream, m_showMinorTicks);
    AxesReadFlag(stream, m_showGridLines);
    AxesReadItem(stream, m_color);
}

VdoAxesValues::VdoAxesValues() : m_axes{{"X-axis", 255}, {"Y-axis", 65280}, {"Z-axis", 16711680}} {}

std::string VdoAxesValues::ToString() const {
    std::ostringstream text;
    text << int(m_enable) << "=enable " << m_flyMode << "=flyMode " << m_tickLocation
         << "=tickLocation " << m_gridLineLocation << "=gridLineLocation ";
    for (const VdoAxesValuesAxis &axis : m_axes)
        text << axis.ToString();
    return text.str();
}

void VdoAxesValues::FromStream(std::istream &stream) {
    AxesReadFlag(stream, m_enable);
    AxesReadItem(stream, m_flyMode);
    AxesReadItem(stream, m_tickLocation);
    AxesReadItem(stream, m_gridLineLocation);
    for (VdoAxesValuesAxis &axis : m_axes)
        axis.FromStream(stream);
}

} // namespace zyl
