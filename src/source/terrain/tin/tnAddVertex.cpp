#include "source/terrain/tin/tnAddVertex.h"

#include "shared/general/gen_messages.h"
#include "source/display/dpConfirmValue.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnEditTools.h"
#include "source/terrain/tin/tnExtendTin.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/tnNewVertexLocation.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/vrVertexDatasets.h"

double tnAddVertexAtCursor(const Pt2i &screen) {
    const TinOptions &options = tnOptions();
    tinrecord *tin = tnGetActiveTin();
    if (!tin) {
        gnBeep();
        return options.defaultZ;
    }
    Pt3d location;
    if (!tnLocateNewVertex(screen, tin->vertices, &tin->triangles, dpConfirmZ, location))
        return options.defaultZ;
    vertexrec *vertex = nullptr;
    vrNewVertex(tin->vertices, vertex, tin, true, &location);
    if (!vertex)
        return options.defaultZ;
    trianglerec *holding = tnGetLastFoundTriangle(tin->triangles);
    bool outside = true;
    tnFindTriangle(tin->triangles, holding, location.x, location.y, outside);
    if (!outside)
        tnInsertVertexAndOptimize(tin->vertices, tin->triangles, vertex, holding, true, tin);
    else if (options.adjustBoundaryToIncludeNewVertices && !options.digitizingMode)
        tnExtendTinToVertex(tin->vertices, tin->triangles, vertex, true, tin);
    // The new vertex's elevation joins the elevation dataset; the addition
    // dropped the other datasets.
    vrAssignUniqueVertexIds(tin->vertices);
    vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr);
    tin->vertices.modified = 0;
    tin->vertices.datasetsBound = 1;
    tnFinishTinEdit(tin);
    return location.z;
}
