#include "zydf/ZyWrapGroups.h"

#include "zydf/ZfGroups.h"
#include "zydf/ZyWrapErrors.h"

zf_hid_t zwCreateGenericGroup(zf_hid_t parent, const char *path, zf_hid_t *group) {
    const zf_hid_t result = zfCreateGenericGroup(parent, path, group);
    if (result < 0)
        zwiThrowFileError(parent);
    return result;
}

zf_hid_t zwCreateGenericGroup(zf_hid_t parent, const std::string &path, zf_hid_t *group) {
    return zwCreateGenericGroup(parent, path.c_str(), group);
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
