#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl {

// A GIS layer read from a file. Layers do not read their files yet: a layer
// has no extents unless a kind of layer supplies them.
class EGenericfile {
  public:
    virtual ~EGenericfile() = default;
    // The layer's extents as read from its file; false when it has none.
    virtual bool GetExtents(Pt3d &a_min, Pt3d &a_max) const;
};

} // namespace zyl
