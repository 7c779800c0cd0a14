#include "zylng/triangulate/TrTriangulatorPoints.h"

namespace zyl {

TrTriangulatorPoints::TrTriangulatorPoints(const std::vector<Pt3d> &a_points,
                                           std::vector<int> &a_triangles,
                                           std::vector<std::vector<int>> *a_pointTriangles)
    : m_points(a_points), m_triangles(a_triangles), m_pointTriangles(a_pointTriangles) {}

TrTriangulatorPoints::~TrTriangulatorPoints() = default;

int TrTriangulatorPoints::CurrentPointId() { return m_current; }

Pt3d TrTriangulatorPoints::CurrentPointLocation() { return m_points[m_current]; }

int TrTriangulatorPoints::PointCount() { return static_cast<int>(m_points.size()); }

void TrTriangulatorPoints::AdvancePoint() { ++m_current; }

void TrTriangulatorPoints::BeginTriangles() {
    if (m_observer)
        m_observer->BeginOperation("Triangulating Points");
    // A triangulation of n points has fewer than 2n triangles, and a point
    // lies in six on average.
    m_triangles.reserve(m_triangles.size() + 6 * m_points.size());
    if (m_pointTriangles) {
        const size_t before = m_pointTriangles->size();
        m_pointTriangles->resize(m_points.size());
        for (size_t i = before; i < m_points.size(); ++i)
            (*m_pointTriangles)[i].reserve(8);
    }
}

void TrTriangulatorPoints::EndTriangles() {}

void TrTriangulatorPoints::AddTriangle(int a_id1, int a_id2, int a_id3) {
    m_triangles.push_back(a_id1 - 1);
    m_triangles.push_back(a_id2 - 1);
    m_triangles.push_back(a_id3 - 1);
    if (m_pointTriangles) {
        const int tri = static_cast<int>(m_triangles.size() / 3) - 1;
        (*m_pointTriangles)[a_id1 - 1].push_back(tri);
        (*m_pointTriangles)[a_id2 - 1].push_back(tri);
        (*m_pointTriangles)[a_id3 - 1].push_back(tri);
    }
    if (m_observer)
        m_observer->ReportProgress(static_cast<double>(m_triangles.size()) /
                                   (2.0 * static_cast<double>(m_points.size())));
}

void TrTriangulatorPoints::AttachObserver(std::shared_ptr<Observer> a_observer) {
    m_observer = std::move(a_observer);
}

double trSignedArea(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c) {
    return 0.5 * ((a_b.x - a_a.x) * (a_c.y - a_a.y) - (a_b.y - a_a.y) * (a_c.x - a_a.x));
}

} // namespace zyl
