#pragma once

#include "Shared1/opengl/ArrayBase.h"

#include <memory>
#include <utility>

namespace zyl::vtx_arr {

// A drawable over vertex storage that several drawables may share.
class Base_Object {
  public:
    virtual ~Base_Object() = default;
    // The attached storage's box; the points stay as they are without one.
    virtual void GetExtents(Pt3d &min, Pt3d &max) {
        if (m_array)
            m_array->GetExtents(min, max);
    }
    virtual void Draw(int mode) = 0;

    void SetArray(std::shared_ptr<ArrayBase> array) { m_array = std::move(array); }
    const std::shared_ptr<ArrayBase> &GetArray() const { return m_array; }

  protected:
    std::shared_ptr<ArrayBase> m_array;
};

} // namespace zyl::vtx_arr
