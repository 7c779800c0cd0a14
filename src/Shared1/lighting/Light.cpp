#include "Shared1/lighting/Light.h"

#include <istream>
#include <locale>
#include <sstream>

namespace zyl {

struct Light::Impl {
    bool enable = false;
    Pt3d position{0.0, 0.0, 1.0};
    double ambient = 0.0;
    double diffuse = 0.4;
    double specular = 0.4;
};

Light::Light() : m_impl(std::make_unique<Impl>()) {}
Light::Light(const Light &a_other) : m_impl(std::make_unique<Impl>(*a_other.m_impl)) {}
Light &Light::operator=(const Light &a_other) {
    if (this != &a_other)
        m_impl = std::make_unique<Impl>(*a_other.m_impl);
    return *this;
}
Light::~Light() = default;

bool Light::GetEnable() const { return m_impl->enable; }
Pt3d Light::GetPosition() const { return m_impl->position; }
double Light::GetAmbient() const { return m_impl->ambient; }
double Light::GetDiffuse() const { return m_impl->diffuse; }
double Light::GetSpecular() const { return m_impl->specular; }
void Light::SetEnable(bool a_enable) { m_impl->enable = a_enable; }
void Light::SetPosition(const Pt3d &a_position) { m_impl->position = a_position; }
void Light::SetAmbient(double a_ambient) { m_impl->ambient = a_ambient; }
void Light::SetDiffuse(double a_diffuse) { m_impl->diffuse = a_diffuse; }
void Light::SetSpecular(double a_specular) { m_impl->specular = a_specular; }

std::string Light::ToString() const {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    const Impl &d = *m_impl;
    text << (d.enable ? 1 : 0) << ' ' << d.position.x << ' ' << d.position.y << ' ' << d.position.z
         << ' ' << d.ambient << ' ' << d.diffuse << ' ' << d.specular << ' ';
    return text.str();
}

std::istream &operator>>(std::istream &a_is, Light &a_light) {
    int enable = 0;
    Pt3d position = a_light.GetPosition();
    double ambient = a_light.GetAmbient();
    double diffuse = a_light.GetDiffuse();
    double specular = a_light.GetSpecular();
    a_is >> enable >> position.x >> position.y >> position.z >> ambient >> diffuse >> specular;
    a_light.SetEnable(enable != 0);
    a_light.SetPosition(position);
    a_light.SetAmbient(ambient);
    a_light.SetDiffuse(diffuse);
    a_light.SetSpecular(specular);
    return a_is;
}

} // namespace zyl
