#include "zylng/triangulate/TrTinGeom.h"

#include "zylng/geometry/geoms.h"
#include "zylng/misc/ZyEnsure.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zyl {

namespace {

constexpr int kTinNext[3] = {1, 2, 0};
constexpr int kTinPrev[3] = {2, 0, 1};
// The smallest and largest inner angle a swap may create with the check on:
// 0.01 and 179.99 degrees.
constexpr double kTinMinAngle = 0.00017453292519943296;
constexpr double kTinMaxAngle = 3.1414181206645937;
// Slightly above the sine of the smallest angle: a larger sine settles the
// check without the arccosine.
const double kTinClearSine = std::sin(kTinMinAngle) * (1.0 + 1e-6);

// Whether the counter-clockwise angle from the first vector to the second
// lies within the limits. The angle function decides near them.
bool TinAngleAllowed(double a_dx1, double a_dy1, double a_dx2, double a_dy2) {
    const double cross = a_dx1 * a_dy2 - a_dy1 * a_dx2;
    const double lengths =
        std::sqrt((a_dx1 * a_dx1 + a_dy1 * a_dy1) * (a_dx2 * a_dx2 + a_dy2 * a_dy2));
    if (cross > kTinClearSine * lengths)
        return true;
    const double angle = gmAngleBetween2DVectors(a_dx1, a_dy1, a_dx2, a_dy2);
    return angle >= kTinMinAngle && angle <= kTinMaxAngle;
}

class TrTinGeomImpl final : public TrTinGeom {
  public:
    TrTinGeomImpl()
        : m_pts(std::make_shared<std::vector<Pt3d>>()),
          m_tris(std::make_shared<std::vector<int>>()),
          m_trisAdjToPts(std::make_shared<std::vector<std::vector<int>>>()) {}

    void SetPoints(std::shared_ptr<std::vector<Pt3d>> a_pts) override { m_pts = std::move(a_pts); }
    void SetTriangles(std::shared_ptr<std::vector<int>> a_tris) override {
        m_tris = std::move(a_tris);
    }
    void SetTrianglesOfPoints(std::shared_ptr<std::vector<std::vector<int>>> a_lists) override {
        m_trisAdjToPts = std::move(a_lists);
    }
    void SetContents(std::shared_ptr<std::vector<Pt3d>> a_pts,
                     std::shared_ptr<std::vector<int>> a_tris,
                     std::shared_ptr<std::vector<std::vector<int>>> a_lists) override {
        SetPoints(std::move(a_pts));
        SetTriangles(std::move(a_tris));
        SetTrianglesOfPoints(std::move(a_lists));
    }
    std::vector<Pt3d> &Points() override { return *m_pts; }
    const std::vector<Pt3d> &Points() const override { return *m_pts; }
    std::vector<int> &Triangles() override { return *m_tris; }
    const std::vector<int> &Triangles() const override { return *m_tris; }
    std::vector<std::vector<int>> &TrianglesOfPoints() override { return *m_trisAdjToPts; }
    const std::vector<std::vector<int>> &TrianglesOfPoints() const override {
        return *m_trisAdjToPts;
    }
    size_t PointCount() const override { return m_pts->size(); }
    size_t TriangleCount() const override { return m_tris->size() / 3; }

    bool TriangleWithEdge(int a_pt1, int a_pt2, int &a_tri, int &a_local1,
                          int &a_local2) const override;
    int TriangleWithReversedEdge(int a_pt1, int a_pt2) const override;
    int LocalIndex(int a_tri, int a_pt) const override;
    bool VerticesAreAdjacent(int a_pt1, int a_pt2) const override;
    int CommonEdgeIndex(int a_tri, int a_adjTri) const override;
    int AdjacentTriangle(int a_tri, int a_edge) const override;
    Pt3d CentroidOfTriangle(int a_tri) const override;
    double TriangleArea(int a_tri) const override;
    int NextBoundaryPoint(int a_point) const override;
    int PreviousBoundaryPoint(int a_point) const override;
    bool SwapEdge(int a_triA, int a_triB, bool a_checkAngle) override;
    void DeleteTriangles(const std::set<int> &a_tris) override;
    void OptimizeTriangulation() override {}
    void Clear() override;
    int PointIndex(int a_tri, int a_local) const override { return (*m_tris)[3 * a_tri + a_local]; }

    void InsertAdjacentTriangle(int a_vtx, int a_tri);
    void RemoveAdjacentTriangle(int a_pt, int a_tri);

  private:
    const Pt3d &Vertex(int a_tri, int a_local) const {
        return (*m_pts)[PointIndex(a_tri, a_local)];
    }
    // The boundary walk of both directions: across the edge leaving the
    // point (next) or arriving at it (previous).
    int BoundaryNeighbour(int a_point, bool a_next) const;

    std::shared_ptr<std::vector<Pt3d>> m_pts;
    std::shared_ptr<std::vector<int>> m_tris;
    std::shared_ptr<std::vector<std::vector<int>>> m_trisAdjToPts;
};

bool TrTinGeomImpl::TriangleWithEdge(int a_pt1, int a_pt2, int &a_tri, int &a_local1,
                                     int &a_local2) const {
    a_local1 = a_local2 = 0;
    for (int t : (*m_trisAdjToPts)[a_pt1]) {
        a_local1 = LocalIndex(t, a_pt1);
        a_local2 = kTinNext[a_local1];
        if (PointIndex(t, a_local2) == a_pt2) {
            a_tri = t;
            return true;
        }
    }
    a_tri = -1;
    return false;
}

int TrTinGeomImpl::TriangleWithReversedEdge(int a_pt1, int a_pt2) const {
    for (int t : (*m_trisAdjToPts)[a_pt1])
        if (PointIndex(t, kTinPrev[LocalIndex(t, a_pt1)]) == a_pt2)
            return t;
    return -1;
}

int TrTinGeomImpl::LocalIndex(int a_tri, int a_pt) const {
    for (int i = 0; i < 3; ++i)
        if (PointIndex(a_tri, i) == a_pt)
            return i;
    return -1;
}

bool TrTinGeomImpl::VerticesAreAdjacent(int a_pt1, int a_pt2) const {
    for (int t : (*m_trisAdjToPts)[a_pt1])
        if (LocalIndex(t, a_pt2) >= 0)
            return true;
    return false;
}

int TrTinGeomImpl::CommonEdgeIndex(int a_tri, int a_adjTri) const {
    if (a_adjTri >= 0) {
        // A directed edge belongs to one triangle at most, so adjTri lies
        // across edge p -> q exactly when it holds q -> p: no list to scan.
        for (int edge = 0; edge < 3; ++edge) {
            const int local = LocalIndex(a_adjTri, PointIndex(a_tri, kTinNext[edge]));
            if (local >= 0 && PointIndex(a_adjTri, kTinNext[local]) == PointIndex(a_tri, edge))
                return edge;
        }
        return -1;
    }
    for (int edge = 0; edge < 3; ++edge)
        if (AdjacentTriangle(a_tri, edge) == -1)
            return edge;
    return -1;
}

int TrTinGeomImpl::AdjacentTriangle(int a_tri, int a_edge) const {
    int tri, local1, local2;
    TriangleWithEdge(PointIndex(a_tri, kTinNext[a_edge]), PointIndex(a_tri, a_edge), tri, local1,
                     local2);
    return tri;
}

Pt3d TrTinGeomImpl::CentroidOfTriangle(int a_tri) const {
    return (Vertex(a_tri, 0) + Vertex(a_tri, 1) + Vertex(a_tri, 2)) / 3.0;
}

double TrTinGeomImpl::TriangleArea(int a_tri) const {
    const Pt3d &p1 = Vertex(a_tri, 0), &p2 = Vertex(a_tri, 1), &p3 = Vertex(a_tri, 2);
    return 0.5 * ((p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x));
}

int TrTinGeomImpl::NextBoundaryPoint(int a_point) const {
    ZY_ENSURE_TRUE(a_point >= 0 && a_point < static_cast<int>(PointCount()), -1);
    ZY_ENSURE_TRUE(!(*m_trisAdjToPts)[a_point].empty(), -1);
    return BoundaryNeighbour(a_point, true);
}

int TrTinGeomImpl::PreviousBoundaryPoint(int a_point) const {
    ZY_ENSURE_TRUE(a_point >= 0 && a_point < static_cast<int>(PointCount()), -1);
    ZY_ENSURE_TRUE(!(*m_trisAdjToPts)[a_point].empty(), -1);
    return BoundaryNeighbour(a_point, false);
}

int TrTinGeomImpl::BoundaryNeighbour(int a_point, bool a_next) const {
    const int first = (*m_trisAdjToPts)[a_point].front();
    int t = first;
    for (;;) {
        const int local = LocalIndex(t, a_point);
        const int edge = a_next ? local : kTinPrev[local];
        const int across = AdjacentTriangle(t, edge);
        if (across == -1)
            return PointIndex(t, a_next ? kTinNext[local] : edge);
        if (across == first)
            return -1;
        t = across;
    }
}

bool TrTinGeomImpl::SwapEdge(int a_triA, int a_triB, bool a_checkAngle) {
    ZY_ENSURE_TRUE(a_triA >= 0 && a_triB >= 0, false);
    const int eB = CommonEdgeIndex(a_triB, a_triA);
    if (eB < 0)
        return false; // not adjacent
    const int b0 = PointIndex(a_triB, eB);
    const int b1 = PointIndex(a_triB, kTinNext[eB]);
    const int oppBIdx = PointIndex(a_triB, kTinPrev[eB]);
    const int lA = LocalIndex(a_triA, b1);
    const int oppAIdx = PointIndex(a_triA, kTinPrev[lA]);
    const Pt3d &p0 = (*m_pts)[b0], &p1 = (*m_pts)[b1];
    const Pt3d &oppA = (*m_pts)[oppAIdx], &oppB = (*m_pts)[oppBIdx];

    const double area1 =
        0.5 * ((p0.x - oppB.x) * (oppA.y - oppB.y) - (p0.y - oppB.y) * (oppA.x - oppB.x));
    const double area2 =
        0.5 * ((p1.x - oppA.x) * (oppB.y - oppA.y) - (p1.y - oppA.y) * (oppB.x - oppA.x));
    if (!(area1 > 0.0 && area2 > 0.0))
        return false;

    if (a_checkAngle &&
        !(TinAngleAllowed(p1.x - oppA.x, p1.y - oppA.y, oppB.x - oppA.x, oppB.y - oppA.y) &&
          TinAngleAllowed(oppA.x - oppB.x, oppA.y - oppB.y, p1.x - oppB.x, p1.y - oppB.y) &&
          TinAngleAllowed(oppB.x - oppA.x, oppB.y - oppA.y, p0.x - oppA.x, p0.y - oppA.y) &&
          TinAngleAllowed(p0.x - oppB.x, p0.y - oppB.y, oppA.x - oppB.x, oppA.y - oppB.y)))
        return false;

    RemoveAdjacentTriangle(b0, a_triB);
    RemoveAdjacentTriangle(b1, a_triA);
    InsertAdjacentTriangle(oppBIdx, a_triA);
    InsertAdjacentTriangle(oppAIdx, a_triB);
    (*m_tris)[3 * a_triA + lA] = oppBIdx;
    (*m_tris)[3 * a_triB + eB] = oppAIdx;

    if (!gmCounterClockwiseTri(Vertex(a_triA, 0), Vertex(a_triA, 1), Vertex(a_triA, 2)) ||
        !gmCounterClockwiseTri(Vertex(a_triB, 0), Vertex(a_triB, 1), Vertex(a_triB, 2)))
        ZY_LOG(ZY_SEVERITY::stackable, "Swapping triangles: " + std::to_string(a_triA) + " and " +
                                           std::to_string(a_triB) +
                                           " created invalid triangles (ordered cw instead of "
                                           "ccw).");
    return true;
}

void TrTinGeomImpl::DeleteTriangles(const std::set<int> &a_tris) {
    if (a_tris.empty())
        return;
    ZY_ENSURE_TRUE_VOID(*a_tris.begin() >= 0);
    for (auto it = a_tris.begin(); it != a_tris.end(); ++it)
        ZY_ENSURE_TRUE_VOID((*it * 3) + 2 < (int)(*m_tris).size());

    // New index of every triangle, -1 for a deleted one: its old index less
    // the deleted ones below it.
    std::vector<int> renumbered(TriangleCount());
    int deletedBelow = 0;
    for (int t = 0; t < static_cast<int>(renumbered.size()); ++t)
        renumbered[t] = a_tris.count(t) ? (++deletedBelow, -1) : t - deletedBelow;

    std::vector<int> &tris = *m_tris;
    size_t kept = 0;
    for (size_t t = 0; t < renumbered.size(); ++t) {
        if (renumbered[t] < 0)
            continue;
        for (int k = 0; k < 3; ++k)
            tris[kept++] = tris[3 * t + k];
    }
    tris.resize(kept);

    for (std::vector<int> &list : *m_trisAdjToPts) {
        size_t out = 0;
        for (int t : list)
            if (renumbered[t] >= 0)
                list[out++] = renumbered[t];
        list.resize(out);
    }
}

void TrTinGeomImpl::Clear() {
    if (m_pts)
        m_pts->clear();
    if (m_tris)
        m_tris->clear();
    if (m_trisAdjToPts)
        m_trisAdjToPts->clear();
}

void TrTinGeomImpl::InsertAdjacentTriangle(int a_vtx, int a_tri) {
    ZY_ENSURE_TRUE_VOID(a_vtx >= 0 && a_tri >= 0);
    (*m_trisAdjToPts)[a_vtx].push_back(a_tri);
}

void TrTinGeomImpl::RemoveAdjacentTriangle(int a_pt, int a_tri) {
    std::vector<int> &list = (*m_trisAdjToPts)[a_pt];
    const auto found = std::find(list.begin(), list.end(), a_tri);
    if (found != list.end())
        list.erase(found);
}

} // namespace

std::shared_ptr<TrTinGeom> TrTinGeom::New() { return std::make_shared<TrTinGeomImpl>(); }

} // namespace zyl
