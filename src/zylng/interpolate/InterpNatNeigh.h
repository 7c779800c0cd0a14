#pragma once
// Sibson natural-neighbour interpolation over a Delaunay triangulation,
// located through a triangle search.
#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

namespace zyl {

class NodalFunc;
class TriSearch;

// An edge of a cavity's boundary: its triangle (offset), its corners in
// that triangle's order, and the circumcentre of the edge with the query
// point.
struct NatNeighOuterEdge {
    int m_tri = -1;
    int m_edge[2] = {-1, -1};
    double x = 0.0;
    double y = 0.0;
};

class InterpNatNeigh {
  public:
    // The lists are borrowed: the triangle search owns them and discards
    // this object when they change.
    static std::shared_ptr<InterpNatNeigh> New(const std::vector<Pt3d> *a_pts,
                                               const std::vector<int> *a_tris,
                                               const std::vector<float> *a_scalars,
                                               TriSearch *a_triSearch);
    // 0 outside every active triangle.
    virtual float InterpToPt(const Pt3d &a_pt) = 0;
    // The natural neighbours of data point a_ptIdx, ascending.
    virtual void GetNeighbors(int a_ptIdx, std::vector<int> &a_neighbors) = 0;
    virtual void SetNodalFunc(std::shared_ptr<NodalFunc> a_nodalFunc) = 0;
    virtual void SetBlendWeights(bool a_blend) = 0;
    // The triangles whose circumcircles hold the point, boundary included,
    // in the order a walk from the containing triangle meets them.
    virtual void GetTris(const Pt3d &a_pt, std::vector<int> &a_tris) = 0;
    // Chains a cavity's boundary edges: each starts where the previous ends.
    static void SortOuterEdges(std::vector<NatNeighOuterEdge> &a_edges);
    virtual ~InterpNatNeigh() = default;
};

} // namespace zyl
