#pragma once

#include "zydf/ZfHid.h"

// Mesh groups ("MESH"): nodes with x, y, z locations in "Nodes", elements with
// their type codes and node ids in "Elements". The counts ("NumNodes",
// "NumElems") are written first; the arrays are checked against them.
//
// Mesh datasets of R rows at compression C are contiguous without a filter
// when C > 0 and R < 50 or when C < 0; otherwise chunked by min(R, 1000) rows
// and deflated at C.

zf_hid_t zfCreateMeshGroup(zf_hid_t location, const char *path, zf_hid_t *group);
int zfGetMeshGroupPathsSize(zf_hid_t object, int *count, int *longest);
int zfGetMeshGroupPaths(zf_hid_t object, int count, int width, char *buffer);
zf_hid_t zfOpenMeshNodePropertyGroup(zf_hid_t mesh, zf_hid_t *group);

int zfSetMeshElementCount(zf_hid_t mesh, int count);
int zfSetMeshNodeCount(zf_hid_t mesh, int count);
int zfWriteMeshElementTypeAll(zf_hid_t mesh, int type);
int zfWriteMeshElementTypes(zf_hid_t mesh, int count, const int *types, int compression);
// ids holds count rows of idsPerElement node ids.
int zfWriteMeshElementNodeIds(zf_hid_t mesh, int count, int idsPerElement, const int *ids,
                              int compression);
// Creates "NodeLocs"; so x is written before y and z.
int zfWriteMeshNodeX(zf_hid_t mesh, int count, const double *values, int compression);
int zfWriteMeshNodeY(zf_hid_t mesh, int count, const double *values);
int zfWriteMeshNodeZ(zf_hid_t mesh, int count, const double *values);

int zfGetMeshElementCount(zf_hid_t mesh, int *count);
int zfGetMeshNodeCount(zf_hid_t mesh, int *count);
int zfReadMeshElementNodeIds(zf_hid_t mesh, int count, int idsPerElement, int *ids);
int zfReadMeshNodeX(zf_hid_t mesh, int count, double *values);
int zfReadMeshNodeY(zf_hid_t mesh, int count, double *values);
int zfReadMeshNodeZ(zf_hid_t mesh, int count, double *values);
