#include "source/terrain/tin/tnComputeNormals.h"

#include "shared/general/gnProgressBar.h"
#include "source/display/grNormalCode.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

Pt3d tnnDownwardNormal(const trianglerec *t) {
    const vertexrec *a = t->corner0;
    const vertexrec *b = t->corner1;
    const vertexrec *c = t->corner2;
    const Pt3d u(a->x - b->x, a->y - b->y, a->z - b->z);
    const Pt3d v(a->x - c->x, a->y - c->y, a->z - c->z);
    Pt3d n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A degenerate triangle has no direction of its own; it shades as flat.
    if (length == 0)
        return Pt3d(0, 0, -1);
    n = n / length;
    return n.z > 0 ? n * -1.0 : n;
}

bool tnnDue(int index, int total) { return index % std::max(total / 100, 1) == 0; }

} // namespace

void tnComputeNormals(tinrecord &tin) {
    gnProgressBar progress;
    progress.Begin("Computing Triangle Normals...", 0.01, 0, 1);
    const int triangleCount = tin.triangles.count;
    int index = 0;
    for (trianglerec *t = tin.triangles.head; t; t = t->next, ++index) {
        t->normalIndex = grNormalToCode(tnnDownwardNormal(t));
        if (tnnDue(index, triangleCount))
            progress.Update(static_cast<double>(index) / std::max(triangleCount, 1));
    }
    progress.End();
    progress.Begin("Computing Vertex Normals...", 0.01, 0, 1);
    const int vertexCount = tin.vertices.count;
    std::vector<int> codes;
    index = 0;
    for (vertexrec *v = tin.vertices.head; v; v = v->next, ++index) {
        codes.clear();
        for (const trianglenode *node = v->triangles; node; node = node->next)
            codes.push_back(node->triangle->normalIndex);
        v->normalIndex = grAverageNormalCodes(codes.data(), static_cast<int>(codes.size()));
        if (tnnDue(index, vertexCount))
            progress.Update(static_cast<double>(index) / std::max(vertexCount, 1));
    }
    progress.End();
}
