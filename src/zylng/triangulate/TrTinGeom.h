#pragma once
// The geometry and topology of a triangulated irregular network: points,
// counter-clockwise triangles (three point indices each) and, per point, the
// triangles that use it. Neighbours are not stored; they are found by
// scanning one point's list. The containers are the caller's, shared and
// never copied: the triangulator that fills them, a TriSearch given the same
// point and triangle vectors, and this object all see one storage.
#include "zylng/geometry/Pt.h"

#include <memory>
#include <set>
#include <vector>

namespace zyl {

class TrTinGeom {
  public:
    static std::shared_ptr<TrTinGeom> New();
    virtual ~TrTinGeom() = default;

    virtual void SetPoints(std::shared_ptr<std::vector<Pt3d>> a_pts) = 0;
    virtual void SetTriangles(std::shared_ptr<std::vector<int>> a_tris) = 0;
    virtual void SetTrianglesOfPoints(std::shared_ptr<std::vector<std::vector<int>>> a_lists) = 0;
    virtual void SetContents(std::shared_ptr<std::vector<Pt3d>> a_pts,
                             std::shared_ptr<std::vector<int>> a_tris,
                             std::shared_ptr<std::vector<std::vector<int>>> a_lists) = 0;
    virtual std::vector<Pt3d> &Points() = 0;
    virtual const std::vector<Pt3d> &Points() const = 0;
    virtual std::vector<int> &Triangles() = 0;
    virtual const std::vector<int> &Triangles() const = 0;
    virtual std::vector<std::vector<int>> &TrianglesOfPoints() = 0;
    virtual const std::vector<std::vector<int>> &TrianglesOfPoints() const = 0;
    virtual size_t PointCount() const = 0;
    virtual size_t TriangleCount() const = 0;

    // The triangle holding the directed edge pt1 -> pt2 (the one left of
    // it), with the local indices of both points; false and -1 if none.
    virtual bool TriangleWithEdge(int a_pt1, int a_pt2, int &a_tri, int &a_local1,
                                  int &a_local2) const = 0;
    // The triangle holding pt2 -> pt1 (right of pt1 -> pt2), or -1.
    virtual int TriangleWithReversedEdge(int a_pt1, int a_pt2) const = 0;
    // 0 to 2, or -1 when the point is not a vertex of the triangle.
    virtual int LocalIndex(int a_tri, int a_pt) const = 0;
    virtual bool VerticesAreAdjacent(int a_pt1, int a_pt2) const = 0;
    // The local edge of tri across which adjTri lies, or -1.
    virtual int CommonEdgeIndex(int a_tri, int a_adjTri) const = 0;
    // The triangle across local edge `edge` (from vertex edge to its
    // successor), or -1 on the boundary.
    virtual int AdjacentTriangle(int a_tri, int a_edge) const = 0;
    virtual Pt3d CentroidOfTriangle(int a_tri) const = 0;
    // Signed, in x and y: positive counter-clockwise.
    virtual double TriangleArea(int a_tri) const = 0;
    // The boundary runs with the triangles on its left; -1 for an interior
    // point.
    virtual int NextBoundaryPoint(int a_point) const = 0;
    virtual int PreviousBoundaryPoint(int a_point) const = 0;
    // Replaces the shared edge of two adjacent triangles by the other
    // diagonal; false, nothing changed, when the quadrilateral is not
    // strictly convex or (with the angle check) a new angle would be under
    // 0.01 or over 179.99 degrees.
    virtual bool SwapEdge(int a_triA, int a_triB, bool a_checkAngle) = 0;
    // Removes the triangles; the others keep their order and are renumbered.
    virtual void DeleteTriangles(const std::set<int> &a_tris) = 0;
    virtual void OptimizeTriangulation() = 0;
    virtual void Clear() = 0;
    virtual int PointIndex(int a_tri, int a_local) const = 0;
};

} // namespace zyl
