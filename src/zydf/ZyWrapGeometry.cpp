#include "zydf/ZyWrapGeometry.h"

#include "zydf/ZfDatasets.h"
#include "zydf/ZfGrids.h"
#include "zydf/ZfMeshes.h"
#include "zydf/ZyWrapErrors.h"

int zwSetGridType(zf_hid_t grid, int type) {
    return zwCheckResult(zfSetGridType(grid, type), grid);
}

int zwSetGridDimensions(zf_hid_t grid, int dimensions) {
    return zwCheckResult(zfSetGridDimensions(grid, dimensions), grid);
}

int zwSetGridOrigin(zf_hid_t grid, double x, double y, double z) {
    return zwCheckResult(zfSetGridOrigin(grid, x, y, z), grid);
}

int zwSetGridOrientation(zf_hid_t grid, int orientation) {
    return zwCheckResult(zfSetGridOrientation(grid, orientation), grid);
}

int zwSetGridBearing(zf_hid_t grid, double bearing) {
    return zwCheckResult(zfSetGridBearing(grid, bearing), grid);
}

int zwSetGridCompOrigin(zf_hid_t grid, int value) {
    return zwCheckResult(zfSetGridCompOrigin(grid, value), grid);
}

int zwSetGridDirection(zf_hid_t grid, int value) {
    return zwCheckResult(zfSetGridDirection(grid, value), grid);
}

int zwSetGridNumI(zf_hid_t grid, int count) {
    return zwCheckResult(zfSetGridNumI(grid, count), grid);
}

int zwSetGridNumJ(zf_hid_t grid, int count) {
    return zwCheckResult(zfSetGridNumJ(grid, count), grid);
}

int zwWriteGridCoordsI(zf_hid_t grid, int count, const double *values) {
    return zwCheckResult(zfWriteGridCoordsI(grid, count, values), grid);
}

int zwWriteGridCoordsJ(zf_hid_t grid, int count, const double *values) {
    return zwCheckResult(zfWriteGridCoordsJ(grid, count, values), grid);
}

int zwGetGridDimensions(zf_hid_t grid, int *dimensions) {
    return zwCheckResult(zfGetGridDimensions(grid, dimensions), grid);
}

int zwGridOriginDefined(zf_hid_t grid, bool *defined) {
    return zwCheckResult(zfGridOriginDefined(grid, defined), grid);
}

int zwGetGridOrigin(zf_hid_t grid, double *x, double *y, double *z) {
    return zwCheckResult(zfGetGridOrigin(grid, x, y, z), grid);
}

int zwGetGridOrientation(zf_hid_t grid, int *orientation) {
    return zwCheckResult(zfGetGridOrientation(grid, orientation), grid);
}

int zwGridBearingDefined(zf_hid_t grid, bool *defined) {
    return zwCheckResult(zfGridBearingDefined(grid, defined), grid);
}

int zwGetGridBearing(zf_hid_t grid, double *bearing) {
    return zwCheckResult(zfGetGridBearing(grid, bearing), grid);
}

int zwGridCompOriginDefined(zf_hid_t grid, bool *defined) {
    return zwCheckResult(zfGridCompOriginDefined(grid, defined), grid);
}

int zwGetGridCompOrigin(zf_hid_t grid, int *value) {
    return zwCheckResult(zfGetGridCompOrigin(grid, value), grid);
}

int zwGridDirectionDefined(zf_hid_t grid, bool *defined) {
    return zwCheckResult(zfGridDirectionDefined(grid, defined), grid);
}

int zwGetGridDirection(zf_hid_t grid, int *value) {
    return zwCheckResult(zfGetGridDirection(grid, value), grid);
}

int zwGetGridNumI(zf_hid_t grid, int *count) {
    return zwCheckResult(zfGetGridNumI(grid, count), grid);
}

int zwGetGridNumJ(zf_hid_t grid, int *count) {
    return zwCheckResult(zfGetGridNumJ(grid, count), grid);
}

int zwReadGridCoordsI(zf_hid_t grid, int count, double *values) {
    return zwCheckResult(zfReadGridCoordsI(grid, count, values), grid);
}

int zwReadGridCoordsJ(zf_hid_t grid, int count, double *values) {
    return zwCheckResult(zfReadGridCoordsJ(grid, count, values), grid);
}

int zwSetMeshElementCount(zf_hid_t mesh, int count) {
    return zwCheckResult(zfSetMeshElementCount(mesh, count), mesh);
}

int zwWriteMeshElementTypeAll(zf_hid_t mesh, int type) {
    return zwCheckResult(zfWriteMeshElementTypeAll(mesh, type), mesh);
}

int zwWriteMeshElementTypes(zf_hid_t mesh, int count, const int *types, int compression) {
    return zwCheckResult(zfWriteMeshElementTypes(mesh, count, types, compression), mesh);
}

int zwWriteMeshElementNodeIds(zf_hid_t mesh, int count, int nodesPerElement, const int *ids,
                              int compression) {
    return zwCheckResult(zfWriteMeshElementNodeIds(mesh, count, nodesPerElement, ids, compression),
                         mesh);
}

int zwSetMeshNodeCount(zf_hid_t mesh, int count) {
    return zwCheckResult(zfSetMeshNodeCount(mesh, count), mesh);
}

int zwWriteMeshNodeX(zf_hid_t mesh, int count, const double *x, int compression) {
    return zwCheckResult(zfWriteMeshNodeX(mesh, count, x, compression), mesh);
}

int zwWriteMeshNodeY(zf_hid_t mesh, int count, const double *y) {
    return zwCheckResult(zfWriteMeshNodeY(mesh, count, y), mesh);
}

int zwWriteMeshNodeZ(zf_hid_t mesh, int count, const double *z) {
    return zwCheckResult(zfWriteMeshNodeZ(mesh, count, z), mesh);
}

int zwGetMeshElementCount(zf_hid_t mesh, int *count) {
    return zwCheckResult(zfGetMeshElementCount(mesh, count), mesh);
}

int zwReadMeshElementNodeIds(zf_hid_t mesh, int count, int nodesPerElement, int *ids) {
    return zwCheckResult(zfReadMeshElementNodeIds(mesh, count, nodesPerElement, ids), mesh);
}

int zwGetMeshNodeCount(zf_hid_t mesh, int *count) {
    return zwCheckResult(zfGetMeshNodeCount(mesh, count), mesh);
}

int zwReadMeshNodeX(zf_hid_t mesh, int count, double *x) {
    return zwCheckResult(zfReadMeshNodeX(mesh, count, x), mesh);
}

int zwReadMeshNodeY(zf_hid_t mesh, int count, double *y) {
    return zwCheckResult(zfReadMeshNodeY(mesh, count, y), mesh);
}

int zwReadMeshNodeZ(zf_hid_t mesh, int count, double *z) {
    return zwCheckResult(zfReadMeshNodeZ(mesh, count, z), mesh);
}

zf_hid_t zwCreateScalarDatasetGroup(zf_hid_t parent, const char *path, const char *units,
                                    const char *timeUnits, int compression, zf_hid_t *group) {
    return zwCheckHandle(
        zfCreateScalarDatasetGroup(parent, path, units, timeUnits, compression, group), parent);
}

int zwWriteReftime(zf_hid_t group, double time) {
    return zwCheckResult(zfWriteReftime(group, time), group);
}

int zwWriteScalarTimestep(zf_hid_t group, double time, int count, const float *values,
                          float minimum, float maximum) {
    return zwCheckResult(zfWriteScalarTimestep(group, time, count, values, minimum, maximum),
                         group);
}

int zwWriteActivityTimestep(zf_hid_t group, int count, const unsigned char *flags) {
    return zwCheckResult(zfWriteActivityTimestep(group, count, flags), group);
}
