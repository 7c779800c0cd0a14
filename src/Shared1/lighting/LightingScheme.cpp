#include "Shared1/lighting/LightingScheme.h"

#include <istream>
#include <limits>
#include <locale>
#include <sstream>

namespace zyl {

struct LightingScheme::Impl {
    std::string name;
    bool smooth = true;
    double shininess = 0.4;
    std::vector<Light> lights = DefaultLights();

    static std::vector<Light> DefaultLights() {
        std::vector<Light> lights(8);
        lights[0].SetEnable(true);
        lights[0].SetAmbient(0.4);
        return lights;
    }
};

LightingScheme::LightingScheme() : m_impl(std::make_unique<Impl>()) {}
LightingScheme::LightingScheme(const LightingScheme &a_other)
    : m_impl(std::make_unique<Impl>(*a_other.m_impl)) {}
LightingScheme &LightingScheme::operator=(const LightingScheme &a_other) {
    if (this != &a_other)
        m_impl = std::make_unique<Impl>(*a_other.m_impl);
    return *this;
}
LightingScheme::~LightingScheme() = default;

const std::string &LightingScheme::GetName() const { return m_impl->name; }
bool LightingScheme::GetSmooth() const { return m_impl->smooth; }
double LightingScheme::GetShininess() const { return m_impl->shininess; }
std::vector<Light> &LightingScheme::Lights() { return m_impl->lights; }
const std::vector<Light> &LightingScheme::Lights() const { return m_impl->lights; }
void LightingScheme::SetName(const std::string &a_name) { m_impl->name = a_name; }
void LightingScheme::SetSmooth(bool a_smooth) { m_impl->smooth = a_smooth; }
void LightingScheme::SetShininess(double a_shininess) { m_impl->shininess = a_shininess; }

std::string LightingScheme::ToString() const {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << '"' << m_impl->name << "\" " << (m_impl->smooth ? 1 : 0) << ' ' << m_impl->shininess
         << ' ';
    for (const Light &light : m_impl->lights)
        text << light.ToString();
    text << ' ';
    return text.str();
}

std::istream &operator>>(std::istream &a_is, LightingScheme &a_scheme) {
    a_is.ignore(std::numeric_limits<std::streamsize>::max(), '"');
    std::string name;
    std::getline(a_is, name, '"');
    int smooth = a_scheme.GetSmooth() ? 1 : 0;
    double shininess = a_scheme.GetShininess();
    a_is >> smooth >> shininess;
    a_scheme.SetName(name);
    a_scheme.SetSmooth(smooth != 0);
    a_scheme.SetShininess(shininess);
    for (Light &light : a_scheme.Lights())
        a_is >> light;
    return a_is;
}

} // namespace zyl
