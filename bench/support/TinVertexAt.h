#pragma once

#include "source/terrain/tin/tinrecord.h"

namespace yvd_bench {

// A new vertex of the TIN at the point, not hashed.
inline vertexrec *NewTinVertexAt(tinrecord &tin, const Pt3d &p) {
    vertexrec *v = nullptr;
    vrNewVertex(tin.vertices, v, &tin, false, nullptr);
    v->x = p.x;
    v->y = p.y;
    v->z = p.z;
    return v;
}

} // namespace yvd_bench
