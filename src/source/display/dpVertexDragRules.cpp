#include "source/display/dpVertexDragRules.h"

#include "shared/contours/cnContourOptions.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/geometry/geoms.h"

bool dpWouldFoldTriangles(vertexrec &vertex, double x, double y) {
    const double savedX = vertex.x;
    const double savedY = vertex.y;
    // The triangles' own area test, on the vertex put there for a moment.
    vertex.x = x;
    vertex.y = y;
    const double smallest = 10.0 * gmXyTol();
    bool folds = false;
    for (const trianglenode *node = vertex.triangles; node && !folds; node = node->next)
        folds = trSignedArea(node->triangle) < smallest;
    vertex.x = savedX;
    vertex.y = savedY;
    return folds;
}

void dpRaiseContourMaximumTo(double elevation) {
    cnContourOptions *options = cnGetCurrentContourOptions();
    if (!options || options->specifyrange)
        return;
    if ((options->intervaltype == 1 || options->intervaltype == 2) && elevation > options->datamax)
        options->datamax = elevation;
}
