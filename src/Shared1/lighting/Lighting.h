#pragma once
// The lighting of the graphics views: the schemes offered to the user, the
// one in use and the master switch, with its one-line text form.
#include "Shared1/lighting/LightingScheme.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zyl {

class Lighting {
  public:
    // Off, scheme 0 of "Lighting scheme 0" and "Lighting scheme 1".
    Lighting();

    bool GetEnable() const { return m_enable; }
    void SetEnable(bool enable) { m_enable = enable; }
    // The index of the scheme in use, first brought onto the last scheme
    // when it lies beyond the list; 0 for an empty list.
    int GetSelect();
    // An index outside the list selects the last scheme.
    void SetSelect(int index);
    // The scheme in use; needs at least one scheme.
    LightingScheme &Selected();
    std::vector<LightingScheme> &Schemes() { return m_schemes; }
    const std::vector<LightingScheme> &Schemes() const { return m_schemes; }

    // "enable select count " and every scheme's text, then one space.
    std::string ToString() const;

  private:
    friend std::istream &operator>>(std::istream &is, Lighting &lighting);

    bool m_enable = false;
    int m_select = 0;
    std::vector<LightingScheme> m_schemes;
};

// Reads the text form. A stream that fails before the scheme count, or a
// count above 100, leaves the lighting as it was. Without a count, schemes
// are read until one has a name without a blank, which is not kept.
std::istream &operator>>(std::istream &is, Lighting &lighting);

} // namespace zyl
