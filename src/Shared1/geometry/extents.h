#pragma once
// Bounding boxes that grow point by point and test overlap within a tolerance.
#include "zylng/geometry/Pt.h"

#include <memory>
#include <utility>

namespace zyl {

// Rewrites a point in place before a 2-D box takes it.
class PtTransform {
  public:
    virtual ~PtTransform() = default;
    virtual void Apply(Pt3d &a_point) const = 0;
};

class Extents2D {
  public:
    // The tolerance of Overlap.
    static constexpr double overlapTolerance = 0.0;

    explicit Extents2D(std::shared_ptr<const PtTransform> a_transform = nullptr);

    // Only x and y count, after the transform.
    void AddPoint(const Pt3d &a_point);
    void Clear();
    // A null output is skipped.
    void GetExtents(double *a_minX, double *a_maxX, double *a_minY, double *a_maxY) const;
    // Touching boxes overlap; an empty box overlaps no finite one.
    bool Overlap(const Extents2D &a_other) const;

  private:
    Pt2d m_min;
    Pt2d m_max;
    std::shared_ptr<const PtTransform> m_transform;
};

class Extents3D {
  public:
    Extents3D();

    void AddPoint(const Pt3d &a_point);
    void AddExtents(const Extents3D &a_other);
    double GetMinX() const { return m_min.x; }
    double GetMaxX() const { return m_max.x; }
    double GetMinY() const { return m_min.y; }
    double GetMaxY() const { return m_max.y; }
    double GetMinZ() const { return m_min.z; }
    double GetMaxZ() const { return m_max.z; }
    // The corners themselves; an empty box gives +/- the largest double.
    const Pt3d &GetMin() const { return m_min; }
    const Pt3d &GetMax() const { return m_max; }
    // Boxes apart by no more than the tolerance overlap.
    bool Overlap(const Extents3D &a_other) const;
    // One value for every 3-D box of the process (1e-6 at start); set it
    // before other threads compare boxes.
    static void SetTolerance(double a_tolerance);

  private:
    Pt3d m_min;
    Pt3d m_max;
};

// A box cached per arc: valid flag (false at first) and the box.
using ExtentsCacheEntry = std::pair<bool, Extents2D>;

} // namespace zyl
