#include "source/terrain/tin/tnInterpolateFromTin.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnProgressBar.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/tin/TinTriangleBuckets.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "source/terrain/tin/vrVertexDatasets.h"

namespace {

// The z of the point on the source's triangles, or the z it has.
double ifElevationAt(const TinTriangleBuckets &source, double x, double y, double z) {
    const trianglerec *triangle = source.Find(x, y);
    return triangle ? inPlaneZ(triangle, x, y) : z;
}

} // namespace

bool tnInterpolateElevationsCommand(tinrecord *target) {
    tinrecord *active = tnGetActiveTin();
    if (!active || !target || !tnCheckVerticesWithoutTriangles(active))
        return false;
    vertexset &vertices = target->vertices;
    gnProgressBar progress;
    progress.Begin("Interpolating elevations from the TIN " + active->name + " to the TIN " +
                       target->name + "...",
                   0.01, 0, 1);
    const TinTriangleBuckets source(active->triangles);
    int index = 0;
    for (vertexrec *v = vertices.head; v; v = v->next, ++index) {
        progress.Update(static_cast<double>(index) / vertices.count);
        v->z = ifElevationAt(source, v->x, v->y, v->z);
    }
    progress.End();
    vrBuildVertexElevationFunction(vertices, vertices.scalarDatasets, target, nullptr);
    vertices.modified = 0;
    vertices.datasetsBound = 1;
    fnActiveFunctionChanged(0, 0, target, nullptr);
    tnFreeTinContours(target);
    return true;
}

void tnInterpolateToCoverage(zyl::coveragerec *coverage) {
    tinrecord *active = tnGetActiveTin();
    if (!active || !coverage || !tnCheckVerticesWithoutTriangles(active))
        return;
    gnProgressBar progress;
    progress.Begin("Interpolating elevations from TIN to the coverage", 0.01, 0, 1);
    const TinTriangleBuckets source(active->triangles);
    const int total = coverage->pointlist.numfpoints + coverage->nodelist.numfpoints;
    int done = 0;
    for (const fpointlisttype *list : {&coverage->pointlist, &coverage->nodelist})
        for (fpointrec *point = list->list; point; point = point->next) {
            progress.Update(static_cast<double>(++done) / total);
            Pt3d &at = point->location;
            // Vertices share the node list; they belong to their arcs.
            if (point->node)
                at.z = ifElevationAt(source, at.x, at.y, at.z);
        }
    progress.End();
}
