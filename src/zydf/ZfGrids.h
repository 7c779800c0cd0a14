#pragma once

#include "zydf/ZfHid.h"

// Structured grid groups ("GRID"): type, dimensions, origin, orientation,
// bearing and cell counts in attributes, cell-edge coordinates in "CoordsI"
// and "CoordsJ". Int attributes are overwritten when written again; "Origin"
// and "Bearing" can be written once.

zf_hid_t zfCreateGridGroup(zf_hid_t location, const char *path, zf_hid_t *group);
int zfGetGridGroupPathsSize(zf_hid_t object, int *count, int *longest);
int zfGetGridGroupPaths(zf_hid_t object, int count, int width, char *buffer);
zf_hid_t zfOpenGridCellPropertyGroup(zf_hid_t grid, zf_hid_t *group);

// 0 to 3, else ZF_ERR_GRID_VALUE.
int zfSetGridType(zf_hid_t grid, int value);
// 2 or 3, else ZF_ERR_GRID_DIMENSIONS.
int zfSetGridDimensions(zf_hid_t grid, int value);
int zfSetGridOrigin(zf_hid_t grid, double x, double y, double z);
// 0 or 1, else ZF_ERR_GRID_VALUE.
int zfSetGridOrientation(zf_hid_t grid, int value);
int zfSetGridBearing(zf_hid_t grid, double value);
int zfSetGridCompOrigin(zf_hid_t grid, int value);
int zfSetGridDirection(zf_hid_t grid, int value);
int zfSetGridNumI(zf_hid_t grid, int value);
int zfSetGridNumJ(zf_hid_t grid, int value);
int zfWriteGridCoordsI(zf_hid_t grid, int n, const double *values);
int zfWriteGridCoordsJ(zf_hid_t grid, int n, const double *values);

int zfGetGridDimensions(zf_hid_t grid, int *value);
int zfGetGridOrientation(zf_hid_t grid, int *value);
int zfGetGridCompOrigin(zf_hid_t grid, int *value);
int zfGetGridDirection(zf_hid_t grid, int *value);
int zfGetGridNumI(zf_hid_t grid, int *value);
int zfGetGridNumJ(zf_hid_t grid, int *value);
int zfGetGridOrigin(zf_hid_t grid, double *x, double *y, double *z);
int zfGetGridBearing(zf_hid_t grid, double *value);
int zfGridOriginDefined(zf_hid_t grid, bool *defined);
int zfGridBearingDefined(zf_hid_t grid, bool *defined);
int zfGridCompOriginDefined(zf_hid_t grid, bool *defined);
int zfGridDirectionDefined(zf_hid_t grid, bool *defined);
int zfReadGridCoordsI(zf_hid_t grid, int n, double *values);
int zfReadGridCoordsJ(zf_hid_t grid, int n, double *values);
