#include "source/terrain/dem/DemInterpolate.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnProgressBar.h"
#include "source/terrain/dem/DemServices.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrVertexDatasets.h"

void dmInterpolateToCoverage(zyl::coveragerec *a_coverage) {
    gnProgressBar progress;
    progress.Begin("Interpolating elevations from DEM to the coverage", 0.01, 0, 1);
    const int total = a_coverage->pointlist.numfpoints + a_coverage->nodelist.numfpoints;
    const bool haveDem = dmHaveActiveDem();
    int done = 0;
    for (const fpointlisttype *list : {&a_coverage->pointlist, &a_coverage->nodelist}) {
        for (fpointrec *point = list->list; point; point = point->next) {
            progress.Update(double(++done) / total);
            Pt3d &at = point->location;
            // Vertices share the node list; they belong to their arcs.
            if (haveDem && point->node)
                at.z = dmDemElevationAtPoint(at.x, at.y, at.z).z;
        }
    }
    progress.End();
}

void dmInterpolateToTin(tinrecord *a_tin) {
    vertexset &vertices = a_tin->vertices;
    gnProgressBar progress;
    progress.Begin("Interpolating elevations from DEM to the TIN " + a_tin->name, 0.01, 0, 1);
    const bool haveDem = dmHaveActiveDem();
    int done = 0;
    for (vertexrec *vertex = vertices.head; vertex; vertex = vertex->next) {
        progress.Update(double(++done) / vertices.count);
        if (haveDem)
            vertex->z = dmDemElevationAtPoint(vertex->x, vertex->y, vertex->z).z;
    }
    progress.End();
    vrBuildVertexElevationFunction(vertices, vertices.scalarDatasets, a_tin, nullptr);
    vertices.modified = 0;
    vertices.datasetsBound = 1;
    fnActiveFunctionChanged(0, 0, a_tin, nullptr);
    tnFreeTinContours(a_tin);
}
