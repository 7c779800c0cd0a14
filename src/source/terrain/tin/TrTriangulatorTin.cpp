#include "source/terrain/tin/TrTriangulatorTin.h"

#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

#include <algorithm>

TrTriangulatorTin::TrTriangulatorTin(vertexset &vertices, trianglelist &triangles)
    : m_triangles(triangles), m_vertices(vertices), m_current(vertices.head) {}

Pt3d TrTriangulatorTin::CurrentPointLocation() {
    return m_current ? Pt3d(m_current->x, m_current->y, m_current->z) : Pt3d(0, 0, 0);
}

int TrTriangulatorTin::PointCount() { return m_vertices.count; }

void TrTriangulatorTin::AdvancePoint() {
    if (!m_current)
        return;
    m_current = m_current->next;
    ++m_pointId;
}

void TrTriangulatorTin::BeginTriangles() {
    m_byPoint.clear();
    m_byPoint.reserve(static_cast<std::size_t>(std::max(m_vertices.count, 0)));
    for (vertexrec *v = m_vertices.head; v; v = v->next)
        m_byPoint.push_back(v);
}

void TrTriangulatorTin::AddTriangle(int a_id1, int a_id2, int a_id3) {
    const auto at = [this](int id) -> vertexrec * {
        return id >= 1 && static_cast<std::size_t>(id) <= m_byPoint.size()
                   ? m_byPoint[static_cast<std::size_t>(id - 1)]
                   : nullptr;
    };
    vertexrec *a = at(a_id1), *b = at(a_id2), *c = at(a_id3);
    // A number beyond the vertices would make a triangle without a corner.
    if (!a || !b || !c)
        return;
    tnNewLinkedTriangle(m_triangles, tnGetActiveTin(), a, b, c);
}
