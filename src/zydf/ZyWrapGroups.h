#pragma once

#include "platform/mfc/CString.h"
#include "zydf/ZfHid.h"

#include <string>
#include <vector>

// Groups of a model data file through the wrapper: a negative library status
// throws zyl::ZYFileError unless a call says it returns it.

zf_hid_t zwCreateGenericGroup(zf_hid_t parent, const char *path, zf_hid_t *group);
zf_hid_t zwCreateGenericGroup(zf_hid_t parent, const std::string &path, zf_hid_t *group);
zf_hid_t zwCreateMeshGroup(zf_hid_t parent, const char *path, zf_hid_t *group);
zf_hid_t zwCreateGridGroup(zf_hid_t parent, const char *path, zf_hid_t *group);
// Return a negative status; never throw.
zf_hid_t zwOpenPropertyGroup(zf_hid_t parent, zf_hid_t *group);
zf_hid_t zwOpenMeshNodePropertyGroup(zf_hid_t mesh, zf_hid_t *group);
zf_hid_t zwOpenGridCellPropertyGroup(zf_hid_t grid, zf_hid_t *group);
zf_hid_t zwOpenGroup(zf_hid_t parent, const char *path, zf_hid_t *group);
zf_hid_t zwOpenGroup(zf_hid_t parent, const std::string &path, zf_hid_t *group);
int zwCloseGroup(zf_hid_t group);
int zwGetMeshGroupPathsSize(zf_hid_t object, int *count, int *longest);
int zwGetMeshGroupPaths(zf_hid_t object, int count, int width, char *buffer);
int zwGetGridGroupPathsSize(zf_hid_t object, int *count, int *longest);
int zwGetGridGroupPaths(zf_hid_t object, int count, int width, char *buffer);
int zwGetObjectPathLength(zf_hid_t object, int *length);
int zwGetObjectPath(zf_hid_t object, int length, char *buffer);
// The paths of the groups of a type below object, relative to it; 1.
int zwGetGroupPathsOfType(zf_hid_t object, const char *type, std::vector<CString> &paths,
                          bool descend);
int zwGetMultiDatasetsGroupPaths(zf_hid_t object, std::vector<CString> &paths);
