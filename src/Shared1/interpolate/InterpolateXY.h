#pragma once

#include <vector>

namespace zyl::SharedInterpolateXY {

// Straight-line interpolation in a curve of ascending x values, holding or
// extending the end values at the ends.
class EXYInterpolate {
  public:
    // Lists that are empty or of different lengths are refused: the object
    // then holds no points and answers every query with false and 0.0.
    EXYInterpolate(const std::vector<double> &a_xs, const std::vector<double> &a_ys);
    virtual ~EXYInterpolate() = default;

    bool Interpolate(double a_x, double &a_y, bool a_extrapolate) const;

  private:
    std::vector<double> m_xs;
    std::vector<double> m_ys;
};

} // namespace zyl::SharedInterpolateXY
