#include "source/terrain/tin/trCursor.h"

#include "source/terrain/tin/trianglelist.h"

void trSetCursor(trCursor &cursor, trianglerec *triangle, int corner) {
    cursor.kind = 2;
    cursor.triangle = triangle;
    if (!triangle)
        return;
    cursor.corner = corner;
    for (int i = 0; i < 3; ++i) {
        const vertexrec *v = trCorner(triangle, i);
        cursor.corners[i] = Pt3d(v->x, v->y, v->z);
    }
}

int trStepCursorAcrossEdge(const trCursor *from, int edge, trCursor *to) {
    if (!from || !to)
        return -1;
    if (from->kind == 2 && from->triangle) {
        const vertexrec *a = trCorner(from->triangle, edge % 3);
        const vertexrec *b = trCorner(from->triangle, (edge + 1) % 3);
        for (const trianglenode *node = b->triangles; node; node = node->next) {
            trianglerec *u = node->triangle;
            for (int k = 0; k < 3; ++k)
                if (trCorner(u, k) == b && trCorner(u, (k + 1) % 3) == a) {
                    trSetCursor(*to, u, k);
                    return k;
                }
        }
    }
    to->triangle = nullptr;
    to->kind = from->kind;
    return -1;
}
