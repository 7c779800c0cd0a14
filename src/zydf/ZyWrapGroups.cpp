#include "zydf/ZyWrapGroups.h"

#include "zydf/ZfGrids.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZfMeshes.h"
#include "zydf/ZfProperties.h"
#include "zydf/ZyWrapErrors.h"

zf_hid_t zwCreateGenericGroup(zf_hid_t parent, const char *path, zf_hid_t *group) {
    return zwCheckHandle(zfCreateGenericGroup(parent, path, group), parent);
}

zf_hid_t zwCreateGenericGroup(zf_hid_t parent, const std::string &path, zf_hid_t *group) {
    return zwCreateGenericGroup(parent, path.c_str(), group);
}

zf_hid_t zwCreateMeshGroup(zf_hid_t parent, const char *path, zf_hid_t *group) {
    return zwCheckHandle(zfCreateMeshGroup(parent, path, group), parent);
}

zf_hid_t zwCreateGridGroup(zf_hid_t parent, const char *path, zf_hid_t *group) {
    return zwCheckHandle(zfCreateGridGroup(parent, path, group), parent);
}

zf_hid_t zwOpenPropertyGroup(zf_hid_t parent, zf_hid_t *group) {
    return zfOpenPropertyGroup(parent, group);
}

zf_hid_t zwOpenMeshNodePropertyGroup(zf_hid_t mesh, zf_hid_t *group) {
    return zfOpenMeshNodePropertyGroup(mesh, group);
}

zf_hid_t zwOpenGridCellPropertyGroup(zf_hid_t grid, zf_hid_t *group) {
    return zfOpenGridCellPropertyGroup(grid, group);
}

zf_hid_t zwOpenGroup(zf_hid_t parent, const char *path, zf_hid_t *group) {
    return zfOpenGroup(parent, path, group);
}

zf_hid_t zwOpenGroup(zf_hid_t parent, const std::string &path, zf_hid_t *group) {
    return zfOpenGroup(parent, path.c_str(), group);
}

int zwCloseGroup(zf_hid_t group) {
    const int status = zfCloseGroup(group);
    if (status < 0)
        zwiThrowFileError(group);
    return status;
}

int zwGetMeshGroupPathsSize(zf_hid_t object, int *count, int *longest) {
    return zwCheckResult(zfGetMeshGroupPathsSize(object, count, longest), object);
}

int zwGetMeshGroupPaths(zf_hid_t object, int count, int width, char *buffer) {
    return zwCheckResult(zfGetMeshGroupPaths(object, count, width, buffer), object);
}

int zwGetGridGroupPathsSize(zf_hid_t object, int *count, int *longest) {
    return zwCheckResult(zfGetGridGroupPathsSize(object, count, longest), object);
}

int zwGetGridGroupPaths(zf_hid_t object, int count, int width, char *buffer) {
    return zwCheckResult(zfGetGridGroupPaths(object, count, width, buffer), object);
}

int zwGetObjectPathLength(zf_hid_t object, int *length) {
    return zwCheckResult(zfGetObjectPathLength(object, length), object);
}

int zwGetObjectPath(zf_hid_t object, int length, char *buffer) {
    return zwCheckResult(zfGetObjectPath(object, length, buffer), object);
}

int zwGetGroupPathsOfType(zf_hid_t object, const char *type, std::vector<CString> &paths,
                          bool descend) {
    paths.clear();
    int count = 0, width = 0;
    zwCheckResult(zftCountGroupsOfType(object, type, &count, &width, descend), object);
    if (count <= 0 || width <= 0)
        return 1;
    std::vector<char> slots(static_cast<size_t>(count) * static_cast<size_t>(width));
    zwCheckResult(zftGetGroupPathsOfType(object, type, count, width, slots.data(), descend),
                  object);
    for (int i = 0; i < count; ++i)
        paths.emplace_back(slots.data() + static_cast<size_t>(i) * static_cast<size_t>(width));
    return 1;
}

int zwGetMultiDatasetsGroupPaths(zf_hid_t object, std::vector<CString> &paths) {
    return zwGetGroupPathsOfType(object, "MULTI DATASETS", paths, false);
}
