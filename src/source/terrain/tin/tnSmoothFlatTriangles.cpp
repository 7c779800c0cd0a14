#include "source/terrain/tin/tnSmoothFlatTriangles.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnSetProgress.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrVertexDatasets.h"
#include "zylng/geometry/geoms.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kFlatNudge = 0.001;
constexpr char kFlatSmoothingText[] = "Smoothing the flat triangles...";

void sfInsertVertex(tinrecord &tin, trianglerec *triangle, const Pt3d &location) {
    vertexrec *vertex = nullptr;
    vrNewVertex(tin.vertices, vertex, &tin, false, &location);
    if (vertex)
        tnInsertVertexInTriangle(tin.vertices, tin.triangles, vertex, triangle, false, &tin);
}

// Tilts the flat triangle by the neighbours that drain away from it.
void sfTiltFlatTriangle(tinrecord &tin, trianglerec *triangle) {
    bool drains[3] = {false, false, false};
    int flags = 0;
    for (int edge = 0; edge < 3; ++edge) {
        const trianglerec *neighbour = trGetNeighbour(triangle, edge);
        drains[edge] = neighbour && trNeighbourDrainsAway(neighbour, trCorner(triangle, edge),
                                                          trCorner(triangle, (edge + 1) % 3));
        flags += drains[edge];
    }
    if (flags == 1) {
        const int edge = drains[0] ? 0 : drains[1] ? 1 : 2;
        if (tnSwapDiagonalIfConvex(triangle, trGetNeighbour(triangle, edge)) != 0)
            trCorner(triangle, (edge + 2) % 3)->z += kFlatNudge;
    } else if (flags == 2) {
        const int edge = !drains[0] ? 0 : !drains[1] ? 1 : 2;
        trCorner(triangle, (edge + 2) % 3)->z -= kFlatNudge;
    } else {
        Pt3d centroid = trGetCentroid(triangle);
        centroid.z += flags == 3 ? kFlatNudge : -kFlatNudge;
        sfInsertVertex(tin, triangle, centroid);
    }
}

// Edges between two ends at one height that carry flow get a end lowered,
// or a vertex at their midpoint, by where the ends' flow paths go.
void sfTiltFlatEdges(tinrecord &tin, trianglerec *triangle) {
    for (int edge = 0; edge < 3; ++edge) {
        const trianglerec *neighbour = trGetNeighbour(triangle, edge);
        vertexrec *a = trCorner(triangle, edge);
        vertexrec *b = trCorner(triangle, (edge + 1) % 3);
        if (!neighbour || std::abs(a->z - b->z) >= gmZTol() || flVertexHasStreamsOrOutlets(*a))
            continue;
        if (!flClassifyEdge(neighbour, triangle, a, 0, 0) &&
            !flClassifyEdge(neighbour, triangle, a, 1, 0))
            continue;
        const bool fromA = !flGetVertexFlowPaths(*a).empty();
        const bool fromB = !flGetVertexFlowPaths(*b).empty();
        if (fromA != fromB) {
            (fromA ? a : b)->z -= kFlatNudge;
            continue;
        }
        const Pt3d midpoint((a->x + b->x) / 2, (a->y + b->y) / 2,
                            a->z + (fromA ? kFlatNudge : -kFlatNudge));
        sfInsertVertex(tin, triangle, midpoint);
        return;
    }
}

} // namespace

bool trNeighbourDrainsAway(const trianglerec *neighbour, const vertexrec *a, const vertexrec *b) {
    flDescentExit exit;
    if (!trSteepestDescentExit(neighbour, exit))
        return false;
    if (exit.kind == flDescentExit::Edge) {
        const bool sharedEdge = (exit.edgeStart == a && exit.edgeEnd == b) ||
                                (exit.edgeStart == b && exit.edgeEnd == a);
        return !sharedEdge && exit.z < a->z;
    }
    if (exit.kind == flDescentExit::Corner)
        return exit.corner != a && exit.corner != b;
    return false;
}

void tnSmoothFlatTriangles() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin) {
        gnShowMessage(gnMessageInformation, "No TIN defined.", false);
        return;
    }
    std::vector<trianglerec *> atStart;
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        atStart.push_back(t);
    gnSetProgress(0.01, kFlatSmoothingText, GN_PROGRESS_BEGIN, false);
    for (std::size_t done = 0; done < atStart.size(); ++done) {
        trianglerec *triangle = atStart[done];
        if (trIsFlat(triangle) && !trIsDesignatedFlat(triangle))
            sfTiltFlatTriangle(*tin, triangle);
        sfTiltFlatEdges(*tin, triangle);
        gnSetProgress(static_cast<double>(done + 1) / tin->triangles.count, kFlatSmoothingText,
                      GN_PROGRESS_UPDATE, false);
    }
    gnSetProgress(1, kFlatSmoothingText, GN_PROGRESS_END, false);
    vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr);
    tin->vertices.modified = 0;
    tin->vertices.datasetsBound = 1;
    dpSetDisplayFlag(97, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}
