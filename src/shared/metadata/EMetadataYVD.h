#pragma once

#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

namespace zyl {

class ESurface;

// Answers a metadata record's questions on extents and boundary from the
// surface it is bound to.
class EMetaBoundarySourceSpatial {
  public:
    explicit EMetaBoundarySourceSpatial(ESurface *surface) : m_surface(surface) {}
    bool GetExtents(Pt3d &min, Pt3d &max) const;
    bool HasBoundary() const;
    bool GetBoundary(std::vector<std::vector<Pt3d>> &loops) const;

  private:
    ESurface *m_surface;
};

} // namespace zyl

// The program's metadata record. It holds only its boundary source so far.
class EMetadataYVD {
  public:
    // Takes the source, destroying the one it had.
    void SetSpatialBoundarySource(std::unique_ptr<zyl::EMetaBoundarySourceSpatial> source) {
        m_boundarySource = std::move(source);
    }
    const zyl::EMetaBoundarySourceSpatial *GetSpatialBoundarySource() const {
        return m_boundarySource.get();
    }

  private:
    std::unique_ptr<zyl::EMetaBoundarySourceSpatial> m_boundarySource;
};
