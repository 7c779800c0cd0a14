#pragma once
// A named set of lights with the smooth flag and the shininess, and its
// one-line text form, which the lighting options embed in their own.
#include "Shared1/lighting/Light.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace zyl {

class LightingScheme {
  public:
    LightingScheme();
    LightingScheme(const LightingScheme &a_other);
    LightingScheme &operator=(const LightingScheme &a_other);
    ~LightingScheme();

    const std::string &GetName() const;
    bool GetSmooth() const;
    double GetShininess() const;
    std::vector<Light> &Lights();
    const std::vector<Light> &Lights() const;
    void SetName(const std::string &a_name);
    void SetSmooth(bool a_smooth);
    void SetShininess(double a_shininess);

    // "\"name\" smooth shininess " and every light's text, then one space.
    std::string ToString() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Reads the text form into as many lights as the scheme already holds.
std::istream &operator>>(std::istream &a_is, LightingScheme &a_scheme);

} // namespace zyl
