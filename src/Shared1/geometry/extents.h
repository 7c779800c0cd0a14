#pragma once
// Bounding boxes that grow point by point and test overlap within a tolerance.
#include "zylng/geometry/Pt.h"

#include <memory>
#include <utility>

namespace zyl {

namespace transformer {
class Points;
}

class Extents2D {
  public:
    // The tolerance of Overlap.
    static constexpr double overlapTolerance = 0.0;

    // The transform rewrites a copy of every point before the box takes it
    // (typically into the display system); it may be empty.
    explicit Extents2D(std::shared_ptr<transformer::Points> a_transform = nullptr);

    // Only x and y count, after the transform.
    void AddPoint(const Pt3d &a_point);
    void Add(double a_x, double a_y, double a_z) { AddPoint(Pt3d(a_x, a_y, a_z)); }
    // The empty box; the transform stays.
    void Clear();
    void Reset() { Clear(); }
    // A null output is skipped.
    void GetExtents(double *a_minX, double *a_maxX, double *a_minY, double *a_maxY) const;
    void Get(double *a_minX, double *a_maxX, double *a_minY, double *a_maxY) const {
        GetExtents(a_minX, a_maxX, a_minY, a_maxY);
    }
    // Touching boxes overlap; an empty box overlaps no finite one.
    bool Overlap(const Extents2D &a_other) const;

  private:
    Pt2d m_min;
    Pt2d m_max;
    std::shared_ptr<transformer::Points> m_transform;
};

// The names the display lists and feature objects use for the same box.
using TransformedExtents = Extents2D;

// Whether the box from the low corner to the high corner overlaps the
// extents; touching counts, empty extents overlap nothing.
bool ExtentsOverlap(double a_lowX, double a_lowY, double a_highX, double a_highY,
                    const TransformedExtents &a_extents);

class Extents3D {
  public:
    Extents3D();

    void AddPoint(const Pt3d &a_point);
    void AddExtents(const Extents3D &a_other);
    void Add(double a_x, double a_y, double a_z) { AddPoint(Pt3d(a_x, a_y, a_z)); }
    void Add(const Extents3D &a_other) { AddExtents(a_other); }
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

using Extents3d = Extents3D;

// A box cached per arc: valid flag (false at first) and the box.
using ExtentsCacheEntry = std::pair<bool, Extents2D>;

} // namespace zyl
