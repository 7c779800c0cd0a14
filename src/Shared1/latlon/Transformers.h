#pragma once

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

// Point transformers: map the 3-D points of a data object from one frame
// into another and back, in place. Always held by shared pointer.
namespace zyl::transformer {

class Points {
  public:
    virtual ~Points() = default;
    virtual void Transform(std::vector<Pt3d> &a_points);
    virtual void InverseTransform(std::vector<Pt3d> &a_points);
    virtual void Transform(Pt3d &a_point) = 0;
    virtual void InverseTransform(Pt3d &a_point) = 0;
    // Makes the transformer its own inverse.
    virtual void Invert() = 0;

    // A reprojection failed (only Coordinates sets it); clients clear it.
    bool m_failed = false;
    // A reprojection failure is passed on to the caller.
    bool m_rethrow = true;
};

class NullTransform : public Points {
  public:
    using Points::InverseTransform;
    using Points::Transform;
    void Transform(Pt3d &) override {}
    void InverseTransform(Pt3d &) override {}
    void Invert() override {}
};

class Scale : public Points {
  public:
    using Points::InverseTransform;
    using Points::Transform;
    explicit Scale(const Pt3d &a_factors);
    // The unit change between two systems: horizontal and vertical factors.
    Scale(const LaCoordinateSystem &a_from, const LaCoordinateSystem &a_to);
    void Transform(Pt3d &a_point) override;
    void InverseTransform(Pt3d &a_point) override;
    void Invert() override;
    const Pt3d &Factors() const { return m_factors; }

  private:
    Pt3d m_factors;
};

class Translate : public Points {
  public:
    using Points::InverseTransform;
    using Points::Transform;
    explicit Translate(const Pt3d &a_offsets) : m_offsets(a_offsets) {}
    void Transform(Pt3d &a_point) override;
    void InverseTransform(Pt3d &a_point) override;
    void Invert() override;
    virtual void SetOffset(const Pt3d &a_offsets);

  private:
    Pt3d m_offsets;
};

// Rotation about the vertical axis through a centre; positive turns from +x
// towards +y.
class Rotate : public Points {
  public:
    using Points::InverseTransform;
    using Points::Transform;
    Rotate(double a_theta, const Pt3d &a_centre);
    void Transform(Pt3d &a_point) override;
    void InverseTransform(Pt3d &a_point) override;
    void Invert() override;

  private:
    double m_centreX, m_centreY;
    double m_cos, m_sin;
    double m_theta;
    double m_cosInverse, m_sinInverse;
};

// Depths below a water surface to elevations, and back (the same).
class DepthToElev : public Points {
  public:
    using Points::InverseTransform;
    using Points::Transform;
    explicit DepthToElev(double a_waterSurface) : m_waterSurface(a_waterSurface) {}
    void Transform(Pt3d &a_point) override;
    void InverseTransform(Pt3d &a_point) override;
    void Invert() override {}

  private:
    double m_waterSurface;
};

// Reprojection between two systems through the conversion object.
class Coordinates : public Points {
  public:
    Coordinates(const LaCoordinateSystem &a_from, const LaCoordinateSystem &a_to, bool a_rethrow);
    void Transform(std::vector<Pt3d> &a_points) override;
    void InverseTransform(std::vector<Pt3d> &a_points) override;
    void Transform(Pt3d &a_point) override;
    void InverseTransform(Pt3d &a_point) override;
    void Invert() override {}
    const LaCoordinateSystem &From() const { return *m_from; }
    const LaCoordinateSystem &To() const { return *m_to; }

  private:
    template <class Conversion> void Convert(Conversion a_conversion);

    std::shared_ptr<LaCoordinateSystem> m_from;
    std::shared_ptr<LaCoordinateSystem> m_to;
};

// The transformer from one system to another; never empty.
std::shared_ptr<Points> MakeTransform(const LaCoordinateSystem &a_from,
                                      const LaCoordinateSystem &a_to, bool a_rethrow);

} // namespace zyl::transformer
