#include "shared/metadata/EMetadataYVD.h"

#include "shared/datasets/ESurface.h"

namespace zyl {

bool EMetaBoundarySourceSpatial::GetExtents(Pt3d &min, Pt3d &max) const {
    return m_surface->GetExtents(min, max);
}

bool EMetaBoundarySourceSpatial::HasBoundary() const { return m_surface->HasBoundingPoly(); }

bool EMetaBoundarySourceSpatial::GetBoundary(std::vector<std::vector<Pt3d>> &loops) const {
    return m_surface->GetBoundingPoly(loops);
}

} // namespace zyl
