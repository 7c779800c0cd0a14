#pragma once
// The interface through which the Delaunay engine (triangulate.h) reads the
// points it triangulates and hands back every triangle.
#include "zylng/geometry/Pt.h"

namespace zyl {

class TrTriangulator {
  public:
    virtual ~TrTriangulator() = default;
    virtual int CurrentPointId() = 0;
    // The engine uses x and y only.
    virtual Pt3d CurrentPointLocation() = 0;
    virtual int PointCount() = 0;
    virtual void AdvancePoint() = 0;
    virtual void BeginTriangles() = 0;
    virtual void EndTriangles() = 0;
    // The 1-based reading positions of the points, counter-clockwise.
    virtual void AddTriangle(int a_id1, int a_id2, int a_id3) = 0;
};

} // namespace zyl
