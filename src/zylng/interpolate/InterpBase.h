#pragma once
// What every scalar interpolator answers: a value at a location.
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl {

// The value of a location without any source to interpolate from.
constexpr float kInterpNoData = -9999999.0f;

class InterpBase {
  public:
    virtual void SetScalars(std::shared_ptr<std::vector<float>> a_scalars) = 0;
    virtual void SetScalars(const float *a_scalars, uint64_t a_count) = 0;
    virtual float InterpToPt(const Pt3d &a_pt) = 0;
    virtual void InterpToPts(const std::vector<Pt3d> &a_pts, std::vector<float> &a_result) = 0;
    virtual ~InterpBase() = default;
};

} // namespace zyl
