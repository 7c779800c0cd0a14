#include "source/terrain/tin/tnTinConversions.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItemTIN.h"
#include "shared/general/gen_messages.h"
#include "shared/metadata/ScatterName.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <memory>
#include <vector>

namespace {

// The object type of a TIN in dataset files.
constexpr int kTinDatasetObjectType = 1;

vertexrec *tcAddVertex(tinrecord &tin, double x, double y, double z, int id) {
    vertexrec *vertex = nullptr;
    vrNewVertex(tin.vertices, vertex, &tin, true, nullptr);
    if (vertex) {
        vertex->x = x;
        vertex->y = y;
        vertex->z = z;
        vertex->id = id;
    }
    return vertex;
}

// The displayed dataset built from z when there is none, the datasets bound
// to the vertices, and the drawing told.
void tcFinishDatasets(tinrecord &tin) {
    if (!tin.vertices.scalarDatasets.GetDisplayedFunction())
        vrBuildVertexElevationFunction(tin.vertices, tin.vertices.scalarDatasets, &tin, nullptr);
    tin.vertices.modified = 0;
    tin.vertices.datasetsBound = 1;
    fnActiveFunctionChanged(0, 0, &tin, nullptr);
}

bool tcCopyScalarDatasets(tinrecord &tin, const FunctionList &source, int valueCount,
                          int flagCount) {
    fnDeleteAllFunctions(&tin.vertices.scalarDatasets);
    if (fnCopyScalarFunctionList(&tin.vertices.scalarDatasets, &source, valueCount, flagCount,
                                 kTinDatasetObjectType, tin.treeItem))
        return true;
    gnBeep();
    gnShowMessage(gnMessageWarning,
                  "Error copying scalar data set(s) to new TIN. (TIN created without scalar data "
                  "sets)",
                  false);
    return false;
}

// The grid's points, cell centres or nodes, as the TIN's vertices.
bool tcGridToTin(bool nodes) {
    tinrecord *tin = tnGetActiveTin();
    fdgridrecord *grid = fdGetActiveGrid();
    if (!tin || !grid)
        return false;
    int ni = 0, nj = 0;
    fdGetPlanDimensions(grid, ni, nj);
    const int cells = ni * nj;
    const int points = nodes ? (ni + 1) * (nj + 1) : cells;
    const functionrec *dataset = grid->scalarlist.GetActiveFunction();
    const std::unique_ptr<float[]> values =
        fnReadStepValues(dataset, dataset ? dataset->activeStep : nullptr, points, cells, nullptr);
    if (!values)
        return false;
    for (int k = 1; k <= points; ++k) {
        const Pt3d at = nodes ? fdGetNodeLocation(grid, k) : fdGetCellCenter(grid, k);
        if (!tcAddVertex(*tin, at.x, at.y, values[k - 1], k))
            break;
    }
    vrTriangulate(tin->vertices, tin->triangles, true, tin);
    int id = tin->vertices.count;
    for (vertexrec *v = tin->vertices.head; v; v = v->next)
        v->id = id--;
    if (grid->scalarlist.GetCount() > 0) {
        tcCopyScalarDatasets(*tin, grid->scalarlist, points, cells);
        tin->vertices.modified = 0;
        fnActiveFunctionChanged(0, 0, tin, nullptr);
    }
    if (grid->vectorlist.GetCount() > 0) {
        fnDeleteAllFunctions(&tin->vertices.vectorDatasets);
        if (!fnCopyVectorFunctionList(&tin->vertices.vectorDatasets, &grid->vectorlist, points,
                                      cells, kTinDatasetObjectType)) {
            gnBeep();
            gnShowMessage(gnMessageWarning,
                          "Error copying vector data set(s) to new TIN. (TIN created without "
                          "vector data sets)",
                          false);
        }
        fnActiveFunctionChanged(1, 0, tin, nullptr);
    }
    return true;
}

} // namespace

tinrecord *tnCopyTin(tinrecord &source, TinList &list) {
    tinrecord *copy = tnNewTin(list, true, nullptr);
    if (!copy)
        return nullptr;
    const int count = vrAssignUniqueVertexIds(source.vertices);
    std::vector<vertexrec *> byId(static_cast<std::size_t>(count) + 1, nullptr);
    trAssignUniqueTriangleIds(source.triangles);
    if (!vrCopyVertices(copy->vertices, source.vertices, &byId) ||
        !trCopyTriangles(copy->triangles, source.triangles, byId)) {
        tnDeleteTin(copy, list);
        return nullptr;
    }
    copy->visible = source.visible;
    vrBuildVertexElevationFunction(copy->vertices, copy->vertices.scalarDatasets, copy, nullptr);
    copy->vertices.modified = 0;
    copy->vertices.datasetsBound = 1;
    tnFreeTinContours(copy);
    tnDrainageComputed = false;
    return copy;
}

void tnAddVerticesOfTin(tinrecord &target, const tinrecord &source) {
    for (const vertexrec *from = source.vertices.head; from; from = from->next) {
        vertexrec *to = nullptr;
        vrNewVertex(target.vertices, to, &target, true, nullptr);
        if (!to)
            return;
        to->x = from->x;
        to->y = from->y;
        to->z = from->z;
    }
}

bool tnScatterToTin() {
    tinrecord *tin = tnGetActiveTin();
    scatterrec *scatter = scActiveScatterSet;
    if (!tin || !scatter || !scatter->vertices.head)
        return false;
    for (const vertexrec *p = scatter->vertices.head; p; p = p->next)
        tcAddVertex(*tin, p->x, p->y, p->z, p->id);
    const FunctionList &datasets = scatter->vertices.scalarDatasets;
    const bool withDatasets = datasets.GetCount() > 0 && datasets.GetActiveFunction();
    if (withDatasets) {
        tcCopyScalarDatasets(*tin, datasets, scatter->vertices.count, scatter->vertices.count);
        tcFinishDatasets(*tin);
    }
    vrTriangulate(tin->vertices, tin->triangles, true, tin);
    if (!withDatasets) {
        tin->vertices.numberingCurrent = 1;
        tcFinishDatasets(*tin);
        tnFreeTinContours(tin);
        tnDrainageComputed = false;
    }
    tnSetTinName(tin, scGetScatterName(*scatter));
    return true;
}

bool tnGridCellsToTin() { return tcGridToTin(false); }

bool tnGridNodesToTin() { return tcGridToTin(true); }
