#pragma once

#include "Shared1/latlon/Transformers.h"
#include "Shared1/util/CustomMessageException.h"

#include <algorithm>
#include <vector>

namespace yvd_test {

// Hands a list back reversed: a holder that writes the list back in another
// order than it gathered it shows it.
class ReversingTransform : public zyl::transformer::Points {
  public:
    using Points::InverseTransform;
    void Transform(std::vector<Pt3d> &points) override {
        std::reverse(points.begin(), points.end());
    }
    void Transform(Pt3d &) override {}
    void InverseTransform(Pt3d &) override {}
    void Invert() override {}
};

// Moves every point of a list, then fails as a reprojection does.
class FailingTransform : public zyl::transformer::Points {
  public:
    using Points::InverseTransform;
    void Transform(std::vector<Pt3d> &points) override {
        for (Pt3d &point : points)
            point.x += 1;
        m_failed = true;
        throw zyl::CustomMessageException("Unable to convert");
    }
    void Transform(Pt3d &) override {}
    void InverseTransform(Pt3d &) override {}
    void Invert() override {}
};

} // namespace yvd_test
