#pragma once

#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "support/GridSurfaceMesh.h"
#include "support/TinVertexAt.h"

#include <vector>

namespace yvd_bench {

// The mesh as a new shown TIN of the project, its triangles linked.
inline tinrecord *NewTinFromMesh(const GridSurfaceMesh &mesh) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    std::vector<vertexrec *> vertices;
    vertices.reserve(mesh.points.size());
    for (const auto &p : mesh.points)
        vertices.push_back(NewTinVertexAt(*tin, {p.x, p.y, p.z}));
    for (const auto &cell : mesh.cells)
        tnNewLinkedTriangle(tin->triangles, tin, vertices[cell.a], vertices[cell.b],
                            vertices[cell.c]);
    return tin;
}

} // namespace yvd_bench
