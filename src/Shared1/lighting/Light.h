#pragma once
// One light of a lighting scheme and its one-line text form.
#include "zylng/geometry/Pt.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace zyl {

class Light {
  public:
    Light();
    Light(const Light &a_other);
    Light &operator=(const Light &a_other);
    ~Light();

    bool GetEnable() const;
    Pt3d GetPosition() const;
    double GetAmbient() const;
    double GetDiffuse() const;
    double GetSpecular() const;
    void SetEnable(bool a_enable);
    void SetPosition(const Pt3d &a_position);
    void SetAmbient(double a_ambient);
    void SetDiffuse(double a_diffuse);
    void SetSpecular(double a_specular);

    // enable, x, y, z, ambient, diffuse, specular, each followed by a space.
    std::string ToString() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Reads the flag (0 or 1) and the six numbers of the text form.
std::istream &operator>>(std::istream &a_is, Light &a_light);

} // namespace zyl
