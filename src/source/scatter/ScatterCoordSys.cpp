#include "source/scatter/ScatterCoordSys.h"

#include "source/scatter/scatterrec.h"

ScatterCoordSys::ScatterCoordSys(scatterrec *a_set)
    : VertexListCoordSys(&a_set->vertices), m_set(a_set) {}

std::string ScatterCoordSys::Description() { return "scatter set \"" + m_set->name + "\""; }

ScatterSurface &scGetSurfaceFunction(scatterrec *a_set) {
    if (!a_set->surface.coordSys)
        a_set->surface.coordSys = std::make_shared<ScatterCoordSys>(a_set);
    return a_set->surface;
}
