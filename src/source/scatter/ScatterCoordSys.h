#pragma once

#include "Shared1/latlon/VertexListCoordSys.h"

#include <memory>
#include <string>

struct scatterrec;
struct ScatterSurface;

// The coordinate-system holder of a scatter set: its points are the set's
// vertices.
class ScatterCoordSys : public zyl::latlon::VertexListCoordSys {
  public:
    explicit ScatterCoordSys(scatterrec *a_set);

    std::string Description() override;
    void CoordsChanged() override {}

  private:
    scatterrec *m_set;
};

// The set's surface; its holder is made with the first call.
ScatterSurface &scGetSurfaceFunction(scatterrec *a_set);
