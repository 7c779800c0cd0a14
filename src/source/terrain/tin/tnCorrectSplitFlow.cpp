#include "source/terrain/tin/tnCorrectSplitFlow.h"

#include "source/Hydrology/flTinDrainage.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnLocate.h"

#include <algorithm>

void tnCorrectSplitFlow() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return;
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        for (int edge = 0; edge < 3; ++edge) {
            trianglerec *neighbour = trGetNeighbour(t, edge);
            vertexrec *a = trCorner(t, edge);
            vertexrec *b = trCorner(t, (edge + 1) % 3);
            if (!neighbour || !flClassifyEdge(neighbour, t, a, 1, 0))
                continue;
            const vertexrec *lower = b->z <= a->z ? b : a;
            if (flVertexHasStreamsOrOutlets(*lower))
                continue;
            const std::vector<flFlowPath> paths = flGetVertexFlowPaths(*lower);
            const bool split = std::any_of(paths.begin(), paths.end(), [&](const flFlowPath &p) {
                return p.end != paths.front().end;
            });
            if (split)
                tnSwapDiagonalIfConvex(t, neighbour);
        }
}
