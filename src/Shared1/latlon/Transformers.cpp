#include "Shared1/latlon/Transformers.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaUnits.h"

#include <cmath>
#include <exception>

namespace zyl::transformer {

void Points::Transform(std::vector<Pt3d> &a_points) {
    for (Pt3d &point : a_points)
        Transform(point);
}

void Points::InverseTransform(std::vector<Pt3d> &a_points) {
    for (Pt3d &point : a_points)
        InverseTransform(point);
}

Scale::Scale(const Pt3d &a_factors) : m_factors(a_factors) {}

Scale::Scale(const LaCoordinateSystem &a_from, const LaCoordinateSystem &a_to)
    : m_factors(1, 1, 1) {
    int16_t fromHoriz = a_from.HorizUnits(), toHoriz = a_to.HorizUnits();
    int16_t fromVert = a_from.VertUnits(), toVert = a_to.VertUnits();
    double horizontal = 1, vertical = 1;
    LaUntfz(fromHoriz, toHoriz, &horizontal);
    LaUntfz(fromVert, toVert, &vertical);
    if (fromHoriz != -1 && toHoriz != -1)
        m_factors.x = m_factors.y = horizontal;
    if (fromVert != -1 && toVert != -1)
        m_factors.z = vertical;
}

void Scale::Transform(Pt3d &a_point) {
    a_point.x *= m_factors.x;
    a_point.y *= m_factors.y;
    a_point.z *= m_factors.z;
}

void Scale::InverseTransform(Pt3d &a_point) {
    a_point.x /= m_factors.x;
    a_point.y /= m_factors.y;
    a_point.z /= m_factors.z;
}

void Scale::Invert() {
    for (double *factor : {&m_factors.x, &m_factors.y, &m_factors.z})
        *factor = *factor == 0 ? 1 : 1 / *factor;
}

void Translate::Transform(Pt3d &a_point) {
    a_point.x += m_offsets.x;
    a_point.y += m_offsets.y;
    a_point.z += m_offsets.z;
}

void Translate::InverseTransform(Pt3d &a_point) {
    a_point.x -= m_offsets.x;
    a_point.y -= m_offsets.y;
    a_point.z -= m_offsets.z;
}

void Translate::Invert() { m_offsets = Pt3d(-m_offsets.x, -m_offsets.y, -m_offsets.z); }

void Translate::SetOffset(const Pt3d &a_offsets) { m_offsets = a_offsets; }

Rotate::Rotate(double a_theta, const Pt3d &a_centre)
    : m_centreX(a_centre.x), m_centreY(a_centre.y), m_cos(std::cos(a_theta)),
      m_sin(std::sin(a_theta)), m_theta(a_theta), m_cosInverse(std::cos(-a_theta)),
      m_sinInverse(std::sin(-a_theta)) {}

namespace {
void Turn(Pt3d &a_point, double a_cos, double a_sin, double a_cx, double a_cy) {
    double dx = a_point.x - a_cx;
    double dy = a_point.y - a_cy;
    a_point.x = a_cos * dx - a_sin * dy + a_cx;
    a_point.y = a_cos * dy + a_sin * dx + a_cy;
}
} // namespace

void Rotate::Transform(Pt3d &a_point) { Turn(a_point, m_cos, m_sin, m_centreX, m_centreY); }

void Rotate::InverseTransform(Pt3d &a_point) {
    Turn(a_point, m_cosInverse, m_sinInverse, m_centreX, m_centreY);
}

void Rotate::Invert() {
    std::swap(m_cos, m_cosInverse);
    std::swap(m_sin, m_sinInverse);
    m_theta = -m_theta;
}

void DepthToElev::Transform(Pt3d &a_point) { a_point.z = m_waterSurface - a_point.z; }

void DepthToElev::InverseTransform(Pt3d &a_point) { a_point.z = m_waterSurface - a_point.z; }

Coordinates::Coordinates(const LaCoordinateSystem &a_from, const LaCoordinateSystem &a_to,
                         bool a_rethrow)
    : m_from(std::make_shared<LaCoordinateSystem>(a_from)),
      m_to(std::make_shared<LaCoordinateSystem>(a_to)) {
    m_rethrow = a_rethrow;
}

template <class Conversion> void Coordinates::Convert(Conversion a_conversion) {
    if (!m_rethrow && m_failed)
        return;
    try {
        a_conversion(LaGetLatlon());
    } catch (const std::exception &) {
        m_failed = true;
        if (m_rethrow)
            throw;
    }
}

void Coordinates::Transform(std::vector<Pt3d> &a_points) {
    Convert([&](LaLatlon &a_latlon) { a_latlon.ConvertCoords(a_points, *m_from, *m_to); });
}

void Coordinates::InverseTransform(std::vector<Pt3d> &a_points) {
    Convert([&](LaLatlon &a_latlon) { a_latlon.ConvertCoords(a_points, *m_to, *m_from); });
}

void Coordinates::Transform(Pt3d &a_point) {
    Convert([&](LaLatlon &a_latlon) { a_latlon.ConvertSingleCoord(a_point, *m_from, *m_to); });
}

void Coordinates::InverseTransform(Pt3d &a_point) {
    Convert([&](LaLatlon &a_latlon) { a_latlon.ConvertSingleCoord(a_point, *m_to, *m_from); });
}

std::shared_ptr<Points> MakeTransform(const LaCoordinateSystem &a_from,
                                      const LaCoordinateSystem &a_to, bool a_rethrow) {
    if (a_from == a_to || !a_from.GetProjected() || !a_to.GetProjected())
        return std::make_shared<NullTransform>();
    if (a_from.IsGlobalProjection())
        return a_to.IsGlobalProjection()
                   ? std::static_pointer_cast<Points>(
                         std::make_shared<Coordinates>(a_from, a_to, a_rethrow))
                   : std::make_shared<NullTransform>();
    return std::make_shared<Scale>(a_from, a_to);
}

} // namespace zyl::transformer
