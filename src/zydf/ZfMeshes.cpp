#include "zydf/ZfMeshes.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZfProperties.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

#include <algorithm>

zf_hid_t zfCreateMeshGroup(zf_hid_t location, const char *path, zf_hid_t *group) {
    *group = -1;
    ZftHandle mesh = ZftGroup(zfCreateTypedGroup(location, path, "MESH"));
    if (!mesh.Valid())
        return ZF_ERR_GENERAL;
    ZftHandle nodes = ZftGroup(zfCreateTypedGroup(mesh.Get(), "Nodes", "NodeGroup"));
    ZftHandle elements = ZftGroup(zfCreateTypedGroup(mesh.Get(), "Elements", "ElemGroup"));
    if (!nodes.Valid() || !elements.Valid())
        return ZF_ERR_GENERAL;
    *group = mesh.Release();
    return *group;
}

int zfGetMeshGroupPathsSize(zf_hid_t object, int *count, int *longest) {
    return zftCountGroupsOfType(object, "MESH", count, longest);
}

int zfGetMeshGroupPaths(zf_hid_t object, int count, int width, char *buffer) {
    return zftGetGroupPathsOfType(object, "MESH", count, width, buffer);
}

zf_hid_t zfOpenMeshNodePropertyGroup(zf_hid_t mesh, zf_hid_t *group) {
    return zftOpenOrCreatePropertyGroup(mesh, "Nodes/PROPERTIES", group);
}

namespace {

int zfWriteCountAttribute(hid_t mesh, const char *groupName, const char *name, int count) {
    ZftHandle group = ZftGroup(H5Gopen2(mesh, groupName, H5P_DEFAULT));
    if (!group.Valid())
        return static_cast<int>(group.Get());
    return zftWriteIntAttribute(group.Get(), name, 1, &count);
}

// Opens the subgroup when its count attribute holds count.
ZftHandle zfOpenCountedGroup(hid_t mesh, const char *groupName, const char *name, int count) {
    ZftHandle group = ZftGroup(H5Gopen2(mesh, groupName, H5P_DEFAULT));
    int stored = -1;
    if (group.Valid() &&
        (zftReadIntAttribute(group.Get(), name, 1, &stored) < 0 || stored != count))
        group.Close();
    return group;
}

ZftCreateParams zfMeshDatasetParams(int rows, int columns, int compression) {
    const bool contiguous = compression < 0 || (compression > 0 && rows < 50);
    ZftCreateParams params;
    const int rank = columns > 0 ? 2 : 1;
    zftInitCreateParams(params, rank, !contiguous, contiguous ? -1 : compression);
    const auto count = static_cast<zf_hsize_t>(rows);
    zftSetCreateDim(params, 0, count, count, std::min<zf_hsize_t>(count, 1000));
    if (columns > 0) {
        const auto width = static_cast<zf_hsize_t>(columns);
        zftSetCreateDim(params, 1, width, width, width);
    }
    return params;
}

// Writes or reads one column of "Nodes/NodeLocs".
// Reads into readInto when it is given, else writes writeFrom.
int zfNodeColumn(hid_t mesh, int count, int column, double *readInto, const double *writeFrom) {
    const bool reading = readInto != nullptr;
    ZftHandle dataset = ZftDataset(H5Dopen2(mesh, "Nodes/NodeLocs", H5P_DEFAULT));
    if (!dataset.Valid())
        return reading ? ZF_ERR_MESH_DATASET : static_cast<int>(dataset.Get());
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    hsize_t extents[2] = {0, 0};
    if (!space.Valid() || H5Sget_simple_extent_ndims(space.Get()) != 2 ||
        H5Sget_simple_extent_dims(space.Get(), extents, nullptr) < 0 ||
        extents[0] != static_cast<hsize_t>(count) || extents[1] != 3)
        return ZF_ERR_MESH_DATASET;
    const hsize_t start[2] = {0, static_cast<hsize_t>(column)};
    const hsize_t block[2] = {static_cast<hsize_t>(count), 1};
    const herr_t status =
        H5Sselect_hyperslab(space.Get(), H5S_SELECT_SET, start, nullptr, block, nullptr);
    if (status < 0)
        return status;
    const hsize_t memoryCount = block[0];
    ZftHandle memory = ZftSpace(H5Screate_simple(1, &memoryCount, nullptr));
    return reading ? H5Dread(dataset.Get(), H5T_NATIVE_DOUBLE, memory.Get(), space.Get(),
                             H5P_DEFAULT, readInto)
                   : H5Dwrite(dataset.Get(), H5T_NATIVE_DOUBLE, memory.Get(), space.Get(),
                              H5P_DEFAULT, writeFrom);
}

} // namespace

int zfSetMeshElementCount(zf_hid_t mesh, int count) {
    return zfWriteCountAttribute(mesh, "Elements", "NumElems", count);
}

int zfSetMeshNodeCount(zf_hid_t mesh, int count) {
    return zfWriteCountAttribute(mesh, "Nodes", "NumNodes", count);
}

int zfWriteMeshElementTypeAll(zf_hid_t mesh, int type) {
    ZftCreateParams params;
    zftInitCreateParams(params, 1, false, -1);
    zftSetCreateDim(params, 0, 1, 1, 0);
    return zftWriteIntDataset(mesh, "Elements/Types", params, &type);
}

int zfWriteMeshElementTypes(zf_hid_t mesh, int count, const int *types, int compression) {
    ZftHandle elements = zfOpenCountedGroup(mesh, "Elements", "NumElems", count);
    if (!elements.Valid())
        return ZF_ERR_ELEMENT_COUNT;
    return zftWriteIntDataset(elements.Get(), "Types", zfMeshDatasetParams(count, 0, compression),
                              types);
}

int zfWriteMeshElementNodeIds(zf_hid_t mesh, int count, int idsPerElement, const int *ids,
                              int compression) {
    ZftHandle elements = zfOpenCountedGroup(mesh, "Elements", "NumElems", count);
    if (!elements.Valid())
        return ZF_ERR_ELEMENT_COUNT;
    if (count == 0)
        return 0;
    return zftWriteIntDataset(elements.Get(), "Nodeids",
                              zfMeshDatasetParams(count, idsPerElement, compression), ids);
}

int zfWriteMeshNodeX(zf_hid_t mesh, int count, const double *values, int compression) {
    ZftHandle nodes = zfOpenCountedGroup(mesh, "Nodes", "NumNodes", count);
    if (!nodes.Valid())
        return ZF_ERR_NODE_COUNT;
    hid_t id = -1;
    const int status =
        zftCreateDataset(nodes.Get(), "NodeLocs", zfMeshDatasetParams(count, 3, compression),
                         zftGetFileDoubleType(), &id);
    if (status < 0)
        return status;
    H5Dclose(id);
    return zfNodeColumn(mesh, count, 0, nullptr, values);
}

int zfWriteMeshNodeY(zf_hid_t mesh, int count, const double *values) {
    if (!zfOpenCountedGroup(mesh, "Nodes", "NumNodes", count).Valid())
        return ZF_ERR_NODE_COUNT;
    return zfNodeColumn(mesh, count, 1, nullptr, values);
}

int zfWriteMeshNodeZ(zf_hid_t mesh, int count, const double *values) {
    if (!zfOpenCountedGroup(mesh, "Nodes", "NumNodes", count).Valid())
        return ZF_ERR_NODE_COUNT;
    return zfNodeColumn(mesh, count, 2, nullptr, values);
}

int zfGetMeshElementCount(zf_hid_t mesh, int *count) {
    if (!zftIsGroupOfType(mesh, "MESH"))
        return ZF_ERR_NOT_MESH;
    ZftHandle elements = ZftGroup(H5Gopen2(mesh, "Elements", H5P_DEFAULT));
    if (!elements.Valid())
        return static_cast<int>(elements.Get());
    return zftReadIntAttribute(elements.Get(), "NumElems", 1, count);
}

int zfGetMeshNodeCount(zf_hid_t mesh, int *count) {
    if (!zftIsGroupOfType(mesh, "MESH"))
        return ZF_ERR_NOT_MESH;
    ZftHandle nodes = ZftGroup(H5Gopen2(mesh, "Nodes", H5P_DEFAULT));
    if (!nodes.Valid())
        return static_cast<int>(nodes.Get());
    return zftReadIntAttribute(nodes.Get(), "NumNodes", 1, count);
}

int zfReadMeshElementNodeIds(zf_hid_t mesh, int count, int idsPerElement, int *ids) {
    if (!zftIsGroupOfType(mesh, "MESH"))
        return ZF_ERR_NOT_MESH;
    if (count <= 0)
        return 0;
    ZftHandle dataset;
    {
        ZftSilence silence;
        dataset = ZftDataset(H5Dopen2(mesh, "Elements/Nodeids", H5P_DEFAULT));
    }
    if (!dataset.Valid())
        return ZF_ERR_MESH_DATASET;
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    hsize_t extents[2] = {0, 0};
    if (!space.Valid() || H5Sget_simple_extent_ndims(space.Get()) != 2 ||
        H5Sget_simple_extent_dims(space.Get(), extents, nullptr) < 0 ||
        extents[0] != static_cast<hsize_t>(count) ||
        extents[1] != static_cast<hsize_t>(idsPerElement))
        return ZF_ERR_MESH_DATASET;
    return H5Dread(dataset.Get(), H5T_NATIVE_INT, H5S_ALL, H5S_ALL, H5P_DEFAULT, ids);
}

namespace {

int zfReadNodeColumn(hid_t mesh, int count, int column, double *values) {
    if (!zftIsGroupOfType(mesh, "MESH"))
        return ZF_ERR_NOT_MESH;
    ZftSilence silence;
    return zfNodeColumn(mesh, count, column, values, nullptr);
}

} // namespace

int zfReadMeshNodeX(zf_hid_t mesh, int count, double *values) {
    return zfReadNodeColumn(mesh, count, 0, values);
}
int zfReadMeshNodeY(zf_hid_t mesh, int count, double *values) {
    return zfReadNodeColumn(mesh, count, 1, values);
}
int zfReadMeshNodeZ(zf_hid_t mesh, int count, double *values) {
    return zfReadNodeColumn(mesh, count, 2, values);
}
