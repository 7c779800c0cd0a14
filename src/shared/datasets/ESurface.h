#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

namespace zyl {

// The program-wide object bases above the surfaces; they hold only the
// virtual destructor so far.
class ZylObject {
  public:
    virtual ~ZylObject() = default;
};
class SpatialObject : public ZylObject {};
class ESpatialObject2D : public SpatialObject {};

class ESegmentIter;

// An object that carries datasets over an area: a 2-D grid, a TIN or a 2-D
// scatter set.
class ESurface : public ESpatialObject2D {
  public:
    // The bounding box; false when there is nothing to measure.
    virtual bool GetExtents(Pt3d &min, Pt3d &max) = 0;
    virtual bool HasBoundingPoly() { return true; }
    virtual bool ReservedQuery() { return true; }
    virtual bool GetBoundingPoly(std::vector<std::vector<Pt3d>> &loops) = 0;
    // Replaces the loops by the object's boundary loops.
    virtual bool GetBoundary(std::vector<std::vector<Pt3d>> &loops) = 0;
    virtual void InitSegmentIter(ESegmentIter &iterator) = 0;
};

} // namespace zyl
