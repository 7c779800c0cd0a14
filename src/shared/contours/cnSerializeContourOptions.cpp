#include "shared/contours/cnSerializeContourOptions.h"

#include "Shared1/settings/SettingsAccess.h"
#include "shared/contours/cnContourOptions.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Every key goes to the settings file, never the profile.
constexpr bool kContourSettingsInProfile = false;

class cnContourSettingsSection {
  public:
    cnContourSettingsSection(const std::string &a_section, bool a_write)
        : m_section(a_section), m_write(a_write) {}
    void Int(const char *a_key, int &a_value) const {
        stGetIntSetting(m_section, a_key, a_value, m_write, kContourSettingsInProfile);
    }
    void Double(const char *a_key, double &a_value) const {
        stGetDoubleSetting(m_section, a_key, a_value, m_write, kContourSettingsInProfile);
    }
    void Bool(const char *a_key, bool &a_value) const {
        stGetBoolSetting(m_section, a_key, a_value, m_write, kContourSettingsInProfile);
    }
    void Color(const char *a_key, zyl::Color4 &a_value) const {
        stGetColorSetting(m_section, a_key, a_value, m_write, kContourSettingsInProfile);
    }
    void Rgb(const char *a_key, std::array<unsigned char, 3> &a_value) const {
        zyl::Color4 color{a_value[0], a_value[1], a_value[2], 0};
        Color(a_key, color);
        a_value = {color.r, color.g, color.b};
    }
    // A count key and one key per entry, "<prefix><index>". A read count
    // other than 0 refills the entries with `a_fill` before they are read;
    // without it they stay as they are.
    template <typename T, typename Exchange>
    void Array(const char *a_countKey, const char *a_prefix, std::vector<T> &a_entries,
               const T &a_fill, Exchange a_exchange) const {
        int count = int(a_entries.size());
        if (!m_write) {
            if (!stGetIntSetting(m_section, a_countKey, count, false, kContourSettingsInProfile) ||
                count <= 0)
                return;
            a_entries.assign(std::size_t(count), a_fill);
        } else {
            Int(a_countKey, count);
        }
        for (int i = 0; i < count; ++i)
            a_exchange(std::string(a_prefix) + std::to_string(i), a_entries[std::size_t(i)]);
    }

  private:
    const std::string &m_section;
    bool m_write;
};

std::uint32_t cnPackColor(const std::array<unsigned char, 3> &a_rgb) {
    return a_rgb[0] | std::uint32_t(a_rgb[1]) << 8 | std::uint32_t(a_rgb[2]) << 16;
}

} // namespace

void cnSerializeContourOptions(cnContourOptions &options, bool write, const std::string &section) {
    const cnContourSettingsSection keys(section, write);
    keys.Bool("display", options.display);
    keys.Int("contourmethod", options.contourmethod);
    keys.Int("colortype", options.colortype);
    keys.Int("ramptype", options.ramptype);
    keys.Int("intervaltype", options.intervaltype);
    keys.Int("linethickness", options.linethickness);
    keys.Int("linestyle", options.linestyle);
    keys.Int("numinterval", options.numinterval);

    keys.Double("softmin", options.softmin);
    keys.Double("softmax", options.softmax);
    keys.Double("datamin", options.datamin);
    keys.Double("datamax", options.datamax);
    keys.Double("tsmin", options.tsmin);
    keys.Double("tsmax", options.tsmax);
    keys.Double("rangemin", options.rangemin);
    keys.Double("rangemax", options.rangemax);
    keys.Double("specifiedinterval", options.specifiedinterval);

    keys.Bool("fillbelow", options.fillbelow);
    keys.Bool("fillabove", options.fillabove);
    keys.Bool("fillcontinuous", options.fillcontinuous);
    keys.Bool("bold", options.bold);
    keys.Int("boldstart", options.boldstart);
    keys.Int("boldevery", options.boldevery);
    // The bold test divides by it.
    if (!write && options.boldevery < 1)
        options.boldevery = 1;
    keys.Double("transparency", options.transparency);

    keys.Rgb("color", options.color);
    keys.Int("distrib", options.distrib);
    keys.Double("intensity", options.intensity);
    keys.Double("rampmax", options.rampmax);
    keys.Double("rampmin", options.rampmin);

    zyl::displayattribute &line = options.contoursatt;
    keys.Color("AColor", line.color);
    keys.Bool("ADisplay", line.on);
    keys.Int("AType", line.type);
    // The fill pattern and the line width share one slot; the width, read
    // last, wins.
    keys.Int("AFillPattern", line.u.line.width);
    keys.Int("ALineStyle", line.u.line.style);
    keys.Int("ALineWidth", line.u.line.width);

    keys.Array("NumVectorVal", "Value", options.values, 0.0,
               [&keys](const std::string &a_key, double &a_value) {
                   keys.Double(a_key.c_str(), a_value);
               });
    keys.Array("NumColorVal", "Color", options.colors, std::array<unsigned char, 3>{255, 0, 0},
               [&keys](const std::string &a_key, std::array<unsigned char, 3> &a_rgb) {
                   int packed = int(cnPackColor(a_rgb));
                   keys.Int(a_key.c_str(), packed);
                   const auto value = std::uint32_t(packed);
                   a_rgb = {static_cast<unsigned char>(value),
                            static_cast<unsigned char>(value >> 8),
                            static_cast<unsigned char>(value >> 16)};
               });
}
