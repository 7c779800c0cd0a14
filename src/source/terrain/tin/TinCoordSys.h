#pragma once

#include "Shared1/latlon/VertexListCoordSys.h"

#include <string>

struct tinrecord;

namespace zyl {

// The coordinate-system holder of a TIN: its points are the TIN's vertices.
class TinCoordSys : public latlon::VertexListCoordSys {
  public:
    explicit TinCoordSys(tinrecord *tin);
    ~TinCoordSys() override;

    std::string Description() override;
    // Moved vertices make the TIN's contours and display caches stale.
    void CoordsChanged() override;

  private:
    tinrecord *m_tin;
};

} // namespace zyl
