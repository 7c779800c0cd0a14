#include "Shared1/latlon/VertexListCoordSys.h"

#include "Shared1/latlon/PointListCoords.h"
#include "source/terrain/tin/vertexset.h"

#include <algorithm>

namespace zyl::latlon {

VertexListCoordSys::VertexListCoordSys(vertexset *a_vertices) : m_vertices(a_vertices) {}

VertexListCoordSys::~VertexListCoordSys() = default;

auto VertexListCoordSys::VertexWalk() {
    return [vertices = m_vertices](auto a_visit) {
        for (vertexrec *vertex = vertices->head; vertex; vertex = vertex->next)
            a_visit(vertex->x, vertex->y, vertex->z);
    };
}

std::size_t VertexListCoordSys::VertexCount() const {
    return static_cast<std::size_t>(std::max(0, m_vertices->count));
}

void VertexListCoordSys::SaveNativeCoords() {
    if (m_vertices->count <= 0)
        return;
    SaveNativePointCoords(*this, VertexWalk(), VertexCount());
}

void VertexListCoordSys::RestoreNativeCoords() { RestoreNativePointCoords(*this, VertexWalk()); }

void VertexListCoordSys::TransformCoords(const std::shared_ptr<transformer::Points> &a_transform) {
    TransformPointCoords(*a_transform, VertexWalk(), VertexCount());
}

} // namespace zyl::latlon
