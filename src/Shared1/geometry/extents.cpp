#include "Shared1/geometry/extents.h"

#include "Shared1/latlon/Transformers.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <limits>

namespace zyl {

namespace {

constexpr double kHuge = std::numeric_limits<double>::max();

double g_tolerance3D = 1e-6;

void Grow(double a_value, double &a_min, double &a_max) {
    if (a_value < a_min)
        a_min = a_value;
    if (a_value > a_max)
        a_max = a_value;
}

} // namespace

Extents2D::Extents2D(std::shared_ptr<transformer::Points> a_transform)
    : m_min(kHuge, kHuge), m_max(-kHuge, -kHuge), m_transform(std::move(a_transform)) {}

void Extents2D::AddPoint(const Pt3d &a_point) {
    Pt3d point = a_point;
    if (m_transform)
        m_transform->Transform(point);
    Grow(point.x, m_min.x, m_max.x);
    Grow(point.y, m_min.y, m_max.y);
}

void Extents2D::Clear() {
    m_min = Pt2d(kHuge, kHuge);
    m_max = Pt2d(-kHuge, -kHuge);
}

void Extents2D::GetExtents(double *a_minX, double *a_maxX, double *a_minY, double *a_maxY) const {
    if (a_minX)
        *a_minX = m_min.x;
    if (a_maxX)
        *a_maxX = m_max.x;
    if (a_minY)
        *a_minY = m_min.y;
    if (a_maxY)
        *a_maxY = m_max.y;
}

bool Extents2D::Overlap(const Extents2D &a_other) const {
    const Pt2d low = m_min - overlapTolerance;
    const Pt2d high = m_max + overlapTolerance;
    return !(a_other.m_min.x > high.x || a_other.m_min.y > high.y || low.x > a_other.m_max.x ||
             low.y > a_other.m_max.y);
}

bool ExtentsOverlap(double a_lowX, double a_lowY, double a_highX, double a_highY,
                    const TransformedExtents &a_extents) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    a_extents.Get(&minX, &maxX, &minY, &maxY);
    return !(minX > a_highX || a_lowX > maxX || minY > a_highY || a_lowY > maxY);
}

Extents3D::Extents3D() : m_min(kHuge, kHuge, kHuge), m_max(-kHuge, -kHuge, -kHuge) {}

void Extents3D::AddPoint(const Pt3d &a_point) { gmAddToExtents(a_point, m_min, m_max); }

// Minima against minima and maxima against maxima, so an empty box adds nothing.
void Extents3D::AddExtents(const Extents3D &a_other) {
    m_min.x = std::min(m_min.x, a_other.m_min.x);
    m_min.y = std::min(m_min.y, a_other.m_min.y);
    m_min.z = std::min(m_min.z, a_other.m_min.z);
    m_max.x = std::max(m_max.x, a_other.m_max.x);
    m_max.y = std::max(m_max.y, a_other.m_max.y);
    m_max.z = std::max(m_max.z, a_other.m_max.z);
}

bool Extents3D::Overlap(const Extents3D &a_other) const {
    const Pt3d widen(g_tolerance3D, g_tolerance3D, g_tolerance3D);
    const Pt3d low = m_min - widen;
    const Pt3d high = m_max + widen;
    return !(a_other.m_min.x > high.x || a_other.m_min.y > high.y || a_other.m_min.z > high.z ||
             low.x > a_other.m_max.x || low.y > a_other.m_max.y || low.z > a_other.m_max.z);
}

void Extents3D::SetTolerance(double a_tolerance) { g_tolerance3D = a_tolerance; }

} // namespace zyl
