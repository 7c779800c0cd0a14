#include "source/terrain/tin/tnOptimizeTriangulation.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnEscapePressed.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/geometry/geoms.h"

namespace {

// Outside the selection: never examined.
constexpr int kOptNotTakingPart = 2;

double optEdgeLength(trianglerec *triangle, int edge) {
    const vertexrec *a = trCorner(triangle, edge);
    const vertexrec *b = trCorner(triangle, (edge + 1) % 3);
    return gmXyDistance(a->x, a->y, b->x, b->y);
}

// Angle optimisation: each edge towards a triangle that takes part.
bool optAnglePass(trianglerec *t, vertexset &vertices, bool redraw, tinrecord *tin) {
    bool swapped = false;
    for (int edge = 0; edge < 3; ++edge) {
        trianglerec *n = trGetNeighbour(t, edge);
        if (n && n->mark == 0)
            tnOptimizeEdge(vertices, t, n, swapped, redraw, tin, false);
    }
    return swapped;
}

// Area optimisation: the longest edge only; a swap brings the triangles
// around the pair back into play.
bool optAreaPass(trianglerec *t, vertexset &vertices, bool redraw, tinrecord *tin) {
    int longest = 0;
    for (int edge = 1; edge < 3; ++edge)
        if (optEdgeLength(t, edge) > optEdgeLength(t, longest))
            longest = edge;
    trianglerec *n = trGetNeighbour(t, longest);
    if (!n)
        return false;
    bool swapped = false;
    tnOptimizeEdge(vertices, t, n, swapped, redraw, tin, false);
    if (swapped) {
        for (trianglerec *pairMember : {t, n})
            for (int edge = 0; edge < 3; ++edge)
                if (trianglerec *around = trGetNeighbour(pairMember, edge))
                    around->mark = 0;
        n->mark = 1;
    }
    t->mark = 1;
    return swapped;
}

} // namespace

void tnOptimizeTriangles(const std::vector<trianglerec *> &triangles, vertexset &vertices,
                         bool redraw, bool &aborted, tinrecord *tin) {
    const bool byAngle = tnGetTriangleOptimizationType() == 1;
    aborted = false;
    bool swappedInPass = true;
    while (swappedInPass && !aborted) {
        swappedInPass = false;
        for (trianglerec *t : triangles) {
            if (t->mark != 0)
                continue;
            if (byAngle ? optAnglePass(t, vertices, redraw, tin)
                        : optAreaPass(t, vertices, redraw, tin))
                swappedInPass = true;
            if (gnEscapePressed()) {
                aborted = true;
                if (const auto &beep = gnGetMessageHooks().beep)
                    beep();
                break;
            }
        }
    }
}

void tnOptimizeTriangulation(trianglelist &triangles, vertexset &vertices, bool selectedOnly,
                             bool redraw, bool &aborted, tinrecord *tin) {
    const bool restricted = selectedOnly && seCountSelectedTriangles() > 0;
    std::vector<trianglerec *> all;
    for (trianglerec *t = triangles.head; t; t = t->next) {
        t->mark = restricted ? kOptNotTakingPart : 0;
        all.push_back(t);
    }
    if (restricted)
        for (int i = 0; i < seCountSelectedTriangles(); ++i)
            seSelectedTriangle(i)->mark = 0;
    tnOptimizeTriangles(all, vertices, redraw, aborted, tin);
    if (restricted)
        seClearSelectedTriangles();
}
