#pragma once
// Triangulates a vector of points into a vector of point indices (three per
// counter-clockwise triangle) and, when given, the per-point triangle lists.
// One object serves one run of zyl::trTriangulateIt.
#include "zylng/misc/Observer.h"
#include "zylng/triangulate/TrTriangulator.h"

#include <memory>
#include <vector>

namespace zyl {

class TrTriangulatorPoints : public TrTriangulator {
  public:
    TrTriangulatorPoints(const std::vector<Pt3d> &a_points, std::vector<int> &a_triangles,
                         std::vector<std::vector<int>> *a_pointTriangles = nullptr);
    ~TrTriangulatorPoints() override;

    int CurrentPointId() override;
    Pt3d CurrentPointLocation() override;
    int PointCount() override;
    void AdvancePoint() override;
    void BeginTriangles() override;
    void EndTriangles() override;
    void AddTriangle(int a_id1, int a_id2, int a_id3) override;

    virtual void AttachObserver(std::shared_ptr<Observer> a_observer);

  private:
    const std::vector<Pt3d> &m_points;
    int m_current = 0;
    std::vector<int> &m_triangles;
    std::vector<std::vector<int>> *m_pointTriangles;
    std::shared_ptr<Observer> m_observer;
};

// Half of (b - a) x (c - a) in x and y: positive counter-clockwise.
double trSignedArea(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c);

} // namespace zyl
