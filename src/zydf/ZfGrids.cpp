#include "zydf/ZfGrids.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZfProperties.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

zf_hid_t zfCreateGridGroup(zf_hid_t location, const char *path, zf_hid_t *group) {
    *group = zfCreateTypedGroup(location, path, "GRID");
    return *group;
}

int zfGetGridGroupPathsSize(zf_hid_t object, int *count, int *longest) {
    return zftCountGroupsOfType(object, "GRID", count, longest);
}

int zfGetGridGroupPaths(zf_hid_t object, int count, int width, char *buffer) {
    return zftGetGroupPathsOfType(object, "GRID", count, width, buffer);
}

zf_hid_t zfOpenGridCellPropertyGroup(zf_hid_t grid, zf_hid_t *group) {
    return zftOpenOrCreatePropertyGroup(grid, "GridCellProps", group);
}

namespace {

int zfWriteGridInt(hid_t grid, const char *name, int value) {
    return zftWriteIntAttribute(grid, name, 1, &value);
}

int zfWriteGridCoords(hid_t grid, const char *name, int n, const double *values) {
    ZftCreateParams params;
    zftInitCreateParams(params, 1, false, -1);
    zftSetCreateDim(params, 0, static_cast<zf_hsize_t>(n), static_cast<zf_hsize_t>(n), 0);
    return zftWriteDoubleDataset(grid, name, params, values);
}

} // namespace

int zfSetGridType(zf_hid_t grid, int value) {
    if (static_cast<unsigned>(value) > 3)
        return ZF_ERR_GRID_VALUE;
    return zfWriteGridInt(grid, "Gridtype", value);
}

int zfSetGridDimensions(zf_hid_t grid, int value) {
    if (value != 2 && value != 3)
        return ZF_ERR_GRID_DIMENSIONS;
    return zfWriteGridInt(grid, "Numdimensions", value);
}

int zfSetGridOrigin(zf_hid_t grid, double x, double y, double z) {
    const double origin[3] = {x, y, z};
    return zftWriteDoubleAttribute(grid, "Origin", 3, origin);
}

int zfSetGridOrientation(zf_hid_t grid, int value) {
    if (value != 0 && value != 1)
        return ZF_ERR_GRID_VALUE;
    return zfWriteGridInt(grid, "Orientation", value);
}

int zfSetGridBearing(zf_hid_t grid, double value) {
    return zftWriteDoubleAttribute(grid, "Bearing", 1, &value);
}

int zfSetGridCompOrigin(zf_hid_t grid, int value) {
    return zfWriteGridInt(grid, "CompOrigin", value);
}
int zfSetGridDirection(zf_hid_t grid, int value) {
    return zfWriteGridInt(grid, "Direction", value);
}
int zfSetGridNumI(zf_hid_t grid, int value) { return zfWriteGridInt(grid, "NumI", value); }
int zfSetGridNumJ(zf_hid_t grid, int value) { return zfWriteGridInt(grid, "NumJ", value); }

int zfWriteGridCoordsI(zf_hid_t grid, int n, const double *values) {
    return zfWriteGridCoords(grid, "CoordsI", n, values);
}
int zfWriteGridCoordsJ(zf_hid_t grid, int n, const double *values) {
    return zfWriteGridCoords(grid, "CoordsJ", n, values);
}

int zfGetGridDimensions(zf_hid_t grid, int *value) {
    return zftReadIntAttribute(grid, "Numdimensions", 1, value);
}
int zfGetGridOrientation(zf_hid_t grid, int *value) {
    return zftReadIntAttribute(grid, "Orientation", 1, value);
}
int zfGetGridCompOrigin(zf_hid_t grid, int *value) {
    return zftReadIntAttribute(grid, "CompOrigin", 1, value);
}
int zfGetGridDirection(zf_hid_t grid, int *value) {
    return zftReadIntAttribute(grid, "Direction", 1, value);
}
int zfGetGridNumI(zf_hid_t grid, int *value) { return zftReadIntAttribute(grid, "NumI", 1, value); }
int zfGetGridNumJ(zf_hid_t grid, int *value) { return zftReadIntAttribute(grid, "NumJ", 1, value); }

int zfGetGridOrigin(zf_hid_t grid, double *x, double *y, double *z) {
    double origin[3] = {};
    const int status = zftReadDoubleAttribute(grid, "Origin", 3, origin);
    if (status >= 0) {
        *x = origin[0];
        *y = origin[1];
        *z = origin[2];
    }
    return status;
}

int zfGetGridBearing(zf_hid_t grid, double *value) {
    return zftReadDoubleAttribute(grid, "Bearing", 1, value);
}

int zfGridOriginDefined(zf_hid_t grid, bool *defined) {
    return zftAttributeExists(grid, "Origin", defined);
}
int zfGridBearingDefined(zf_hid_t grid, bool *defined) {
    return zftAttributeExists(grid, "Bearing", defined);
}
int zfGridCompOriginDefined(zf_hid_t grid, bool *defined) {
    return zftAttributeExists(grid, "CompOrigin", defined);
}
int zfGridDirectionDefined(zf_hid_t grid, bool *defined) {
    return zftAttributeExists(grid, "Direction", defined);
}

int zfReadGridCoordsI(zf_hid_t grid, int n, double *values) {
    return zftReadDoubleArrayDataset(grid, "CoordsI", n, values);
}
int zfReadGridCoordsJ(zf_hid_t grid, int n, double *values) {
    return zftReadDoubleArrayDataset(grid, "CoordsJ", n, values);
}
