#pragma once

#include "zydf/ZfHid.h"

// Grids, meshes and scalar datasets through the wrapper: each call forwards
// to the library call of the same name and throws zyl::ZYFileError on a
// negative status.

int zwSetGridType(zf_hid_t grid, int type);
int zwSetGridDimensions(zf_hid_t grid, int dimensions);
int zwSetGridOrigin(zf_hid_t grid, double x, double y, double z);
int zwSetGridOrientation(zf_hid_t grid, int orientation);
int zwSetGridBearing(zf_hid_t grid, double bearing);
int zwSetGridCompOrigin(zf_hid_t grid, int value);
int zwSetGridDirection(zf_hid_t grid, int value);
int zwSetGridNumI(zf_hid_t grid, int count);
int zwSetGridNumJ(zf_hid_t grid, int count);
int zwWriteGridCoordsI(zf_hid_t grid, int count, const double *values);
int zwWriteGridCoordsJ(zf_hid_t grid, int count, const double *values);
int zwGetGridDimensions(zf_hid_t grid, int *dimensions);
int zwGridOriginDefined(zf_hid_t grid, bool *defined);
int zwGetGridOrigin(zf_hid_t grid, double *x, double *y, double *z);
int zwGetGridOrientation(zf_hid_t grid, int *orientation);
int zwGridBearingDefined(zf_hid_t grid, bool *defined);
int zwGetGridBearing(zf_hid_t grid, double *bearing);
int zwGridCompOriginDefined(zf_hid_t grid, bool *defined);
int zwGetGridCompOrigin(zf_hid_t grid, int *value);
int zwGridDirectionDefined(zf_hid_t grid, bool *defined);
int zwGetGridDirection(zf_hid_t grid, int *value);
int zwGetGridNumI(zf_hid_t grid, int *count);
int zwGetGridNumJ(zf_hid_t grid, int *count);
int zwReadGridCoordsI(zf_hid_t grid, int count, double *values);
int zwReadGridCoordsJ(zf_hid_t grid, int count, double *values);

int zwSetMeshElementCount(zf_hid_t mesh, int count);
int zwWriteMeshElementTypeAll(zf_hid_t mesh, int type);
int zwWriteMeshElementTypes(zf_hid_t mesh, int count, const int *types, int compression);
int zwWriteMeshElementNodeIds(zf_hid_t mesh, int count, int nodesPerElement, const int *ids,
                              int compression);
int zwSetMeshNodeCount(zf_hid_t mesh, int count);
int zwWriteMeshNodeX(zf_hid_t mesh, int count, const double *x, int compression);
int zwWriteMeshNodeY(zf_hid_t mesh, int count, const double *y);
int zwWriteMeshNodeZ(zf_hid_t mesh, int count, const double *z);
int zwGetMeshElementCount(zf_hid_t mesh, int *count);
int zwReadMeshElementNodeIds(zf_hid_t mesh, int count, int nodesPerElement, int *ids);
int zwGetMeshNodeCount(zf_hid_t mesh, int *count);
int zwReadMeshNodeX(zf_hid_t mesh, int count, double *x);
int zwReadMeshNodeY(zf_hid_t mesh, int count, double *y);
int zwReadMeshNodeZ(zf_hid_t mesh, int count, double *z);

// Replaces an object already at the path.
zf_hid_t zwCreateScalarDatasetGroup(zf_hid_t parent, const char *path, const char *units,
                                    const char *timeUnits, int compression, zf_hid_t *group);
int zwWriteReftime(zf_hid_t group, double time);
int zwWriteScalarTimestep(zf_hid_t group, double time, int count, const float *values,
                          float minimum, float maximum);
int zwWriteActivityTimestep(zf_hid_t group, int count, const unsigned char *flags);
