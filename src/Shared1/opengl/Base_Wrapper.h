#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl::vtx_arr {

// A vertex array as a display list sees it: something that can report its
// box and draw itself with the current GL state.
class Base_Wrapper {
  public:
    virtual ~Base_Wrapper() = default;
    virtual void GetExtents(Pt3d &min, Pt3d &max) const = 0;
    virtual void Draw() = 0;
};

} // namespace zyl::vtx_arr
