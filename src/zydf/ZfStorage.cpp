#include "zydf/ZfStorage.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZftHandle.h"

#include <algorithm>
#include <cstring>

// Create parameters ---------------------------------------------------------

void zftInitCreateParams(ZftCreateParams &params, int rank, bool chunked, int deflate) {
    params = ZftCreateParams{};
    zftResetCreateParams(params, rank, chunked, deflate);
}

void zftResetCreateParams(ZftCreateParams &params, int rank, bool chunked, int deflate) {
    const auto size = static_cast<size_t>(std::max(rank, 0));
    if (params.rank != rank) {
        params.current.assign(size, ZF_UNLIMITED);
        params.maximum.assign(size, ZF_UNLIMITED);
        if (!params.chunk.empty())
            params.chunk.assign(size, ZF_UNLIMITED);
    }
    if (chunked && params.chunk.size() != size)
        params.chunk.assign(size, ZF_UNLIMITED);
    if (!chunked)
        params.chunk.clear();
    params.rank = rank;
    params.chunked = chunked;
    params.deflate = deflate;
    params.fillSet = false;
    params.fillType = -1;
    params.fillValue = nullptr;
}

int zftSetCreateDim(ZftCreateParams &params, int index, zf_hsize_t current, zf_hsize_t maximum,
                    zf_hsize_t chunk) {
    if (index < 0 || index >= params.rank)
        return ZF_ERR_SIZE;
    params.current[index] = current;
    params.maximum[index] = maximum;
    if (params.chunked)
        params.chunk[index] = chunk;
    return 1;
}

int zftSetCreateFill(ZftCreateParams &params, zf_hid_t type, const void *value) {
    params.fillSet = true;
    params.fillType = type;
    params.fillValue = value;
    return 1;
}

zf_hid_t zftCreateParamsSpace(const ZftCreateParams &params) {
    return H5Screate_simple(params.rank, params.current.data(), params.maximum.data());
}

zf_hid_t zftCreateParamsPlist(const ZftCreateParams &params) {
    ZftHandle plist = ZftPlist(H5Pcreate(H5P_DATASET_CREATE));
    if (!plist.Valid())
        return plist.Get();
    if (params.chunked) {
        const herr_t status = H5Pset_chunk(plist.Get(), params.rank, params.chunk.data());
        if (status < 0)
            return status;
    }
    if (params.deflate != -1) {
        const herr_t status = H5Pset_deflate(plist.Get(), static_cast<unsigned>(params.deflate));
        if (status < 0)
            return status;
    }
    if (params.fillSet) {
        const herr_t status = H5Pset_fill_value(plist.Get(), params.fillType, params.fillValue);
        if (status < 0)
            return status;
    }
    return plist.Release();
}

void zftFreeCreateParams(ZftCreateParams &params) {
    params.current.clear();
    params.maximum.clear();
    params.chunk.clear();
}

// Storage types ---------------------------------------------------------------

namespace {

struct ZfStorageTypes {
    hid_t fileFloat = -1;
    hid_t fileDouble = -1;
};

ZfStorageTypes &zfStorageTypes() {
    static ZfStorageTypes types;
    return types;
}

} // namespace

void zftInitStorageTypes() {
    ZfStorageTypes &types = zfStorageTypes();
    if (types.fileFloat < 0) {
        types.fileFloat = H5T_IEEE_F32LE;
        types.fileDouble = H5T_IEEE_F64LE;
    }
}

zf_hid_t zftGetFileFloatType() {
    zftInitStorageTypes();
    return zfStorageTypes().fileFloat;
}

zf_hid_t zftGetFileDoubleType() {
    zftInitStorageTypes();
    return zfStorageTypes().fileDouble;
}

zf_hid_t zftNativeIntType() { return H5T_NATIVE_INT; }
zf_hid_t zftNativeFloatType() { return H5T_NATIVE_FLOAT; }
zf_hid_t zftNativeDoubleType() { return H5T_NATIVE_DOUBLE; }
zf_hid_t zftNativeUCharType() { return H5T_NATIVE_UCHAR; }

// Writing ---------------------------------------------------------------------

int zftWriteStringDataset(zf_hid_t location, const char *name, const char *text) {
    ZftHandle type = ZftTextType(std::strlen(text) + 1);
    ZftHandle space = ZftVectorSpace(1);
    if (!type.Valid() || !space.Valid())
        return ZF_ERR_GENERAL;
    ZftHandle dataset = ZftDataset(
        H5Dcreate2(location, name, type.Get(), space.Get(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    return H5Dwrite(dataset.Get(), type.Get(), H5S_ALL, H5S_ALL, H5P_DEFAULT, text);
}

int zftWriteStringArrayDataset(zf_hid_t location, const char *name, int n, int longest,
                               const char *texts) {
    if (n < 1 || longest < 0)
        return ZF_ERR_SIZE;
    ZftHandle type = ZftTextType(static_cast<size_t>(longest) + 1);
    ZftHandle space = ZftVectorSpace(static_cast<hsize_t>(n));
    ZftHandle plist = ZftPlist(H5Pcreate(H5P_DATASET_CREATE));
    const hsize_t chunk = static_cast<hsize_t>(n);
    if (!type.Valid() || !space.Valid() || !plist.Valid() ||
        H5Pset_chunk(plist.Get(), 1, &chunk) < 0 || H5Pset_deflate(plist.Get(), 9) < 0)
        return ZF_ERR_GENERAL;
    ZftHandle dataset = ZftDataset(
        H5Dcreate2(location, name, type.Get(), space.Get(), H5P_DEFAULT, plist.Get(), H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    return H5Dwrite(dataset.Get(), type.Get(), H5S_ALL, H5S_ALL, H5P_DEFAULT, texts);
}

int zftWriteStringAttribute(zf_hid_t object, const char *name, const char *text) {
    ZftHandle type = ZftTextType(std::strlen(text) + 1);
    ZftHandle space = ZftVectorSpace(1);
    if (!type.Valid() || !space.Valid())
        return ZF_ERR_GENERAL;
    ZftHandle attribute =
        ZftAttribute(H5Acreate2(object, name, type.Get(), space.Get(), H5P_DEFAULT, H5P_DEFAULT));
    if (!attribute.Valid())
        return static_cast<int>(attribute.Get());
    return H5Awrite(attribute.Get(), type.Get(), text);
}

int zftWriteIntAttribute(zf_hid_t object, const char *name, int n, const int *values) {
    ZftHandle attribute;
    {
        ZftSilence silence;
        attribute = ZftAttribute(H5Aopen(object, name, H5P_DEFAULT));
    }
    if (attribute.Valid()) {
        // An attribute of another length is made anew: writing n values into
        // it would read past the caller's array or leave stale values.
        ZftHandle space = ZftSpace(H5Aget_space(attribute.Get()));
        const hssize_t stored = space.Valid() ? H5Sget_simple_extent_npoints(space.Get()) : -1;
        if (stored == n)
            return H5Awrite(attribute.Get(), H5T_NATIVE_INT, values);
        attribute.Close();
        if (H5Adelete(object, name) < 0)
            return ZF_ERR_GENERAL;
    }
    ZftHandle space = ZftVectorSpace(static_cast<hsize_t>(n));
    attribute = ZftAttribute(
        H5Acreate2(object, name, H5T_NATIVE_INT, space.Get(), H5P_DEFAULT, H5P_DEFAULT));
    if (!attribute.Valid())
        return static_cast<int>(attribute.Get());
    return H5Awrite(attribute.Get(), H5T_NATIVE_INT, values);
}

int zftWriteDoubleAttribute(zf_hid_t object, const char *name, int n, const double *values) {
    ZftHandle space = ZftVectorSpace(static_cast<hsize_t>(n));
    ZftHandle attribute = ZftAttribute(
        H5Acreate2(object, name, zftGetFileDoubleType(), space.Get(), H5P_DEFAULT, H5P_DEFAULT));
    if (!attribute.Valid())
        return static_cast<int>(attribute.Get());
    return H5Awrite(attribute.Get(), H5T_NATIVE_DOUBLE, values);
}

int zftAttributeExists(zf_hid_t object, const char *name, bool *exists) {
    ZftSilence silence;
    ZftHandle attribute = ZftAttribute(H5Aopen(object, name, H5P_DEFAULT));
    *exists = attribute.Valid();
    return 1;
}

// Reading ---------------------------------------------------------------------

namespace {

// Checks an open attribute's class and its rank-1 extent of n.
int zftCheckAttributeShape(hid_t attribute, H5T_class_t wanted, int n) {
    ZftHandle type = ZftType(H5Aget_type(attribute));
    if (!type.Valid())
        return static_cast<int>(type.Get());
    if (H5Tget_class(type.Get()) != wanted)
        return ZF_ERR_TYPE_CLASS;
    ZftHandle space = ZftSpace(H5Aget_space(attribute));
    if (!space.Valid())
        return static_cast<int>(space.Get());
    if (H5Sis_simple(space.Get()) <= 0 || H5Sget_simple_extent_ndims(space.Get()) != 1)
        return ZF_ERR_DATASPACE;
    hsize_t extent = 0;
    H5Sget_simple_extent_dims(space.Get(), &extent, nullptr);
    return extent == static_cast<hsize_t>(n) ? 0 : ZF_ERR_SIZE;
}

int zftReadNumericAttribute(hid_t object, const char *name, int n, H5T_class_t wanted,
                            hid_t memoryType, void *values, bool silenced) {
    ZftHandle attribute;
    if (silenced) {
        ZftSilence silence;
        attribute = ZftAttribute(H5Aopen(object, name, H5P_DEFAULT));
        if (!attribute.Valid())
            return ZF_ERR_GENERAL;
    } else {
        attribute = ZftAttribute(H5Aopen(object, name, H5P_DEFAULT));
        if (!attribute.Valid())
            return static_cast<int>(attribute.Get());
    }
    const int shape = zftCheckAttributeShape(attribute.Get(), wanted, n);
    if (shape < 0)
        return shape;
    return H5Aread(attribute.Get(), memoryType, values);
}

} // namespace

int zftReadIntAttribute(zf_hid_t object, const char *name, int n, int *values) {
    return zftReadNumericAttribute(object, name, n, H5T_INTEGER, H5T_NATIVE_INT, values, false);
}

int zftReadDoubleAttribute(zf_hid_t object, const char *name, int n, double *values) {
    return zftReadNumericAttribute(object, name, n, H5T_FLOAT, H5T_NATIVE_DOUBLE, values, false);
}

int zftReadFloatAttributeIfPresent(zf_hid_t object, const char *name, int n, float *values) {
    return zftReadNumericAttribute(object, name, n, H5T_FLOAT, H5T_NATIVE_FLOAT, values, true);
}

int zftReadStringAttribute(zf_hid_t object, const char *name, int n,
                           std::vector<std::string> &texts) {
    texts.clear();
    ZftHandle attribute;
    {
        ZftSilence silence;
        attribute = ZftAttribute(H5Aopen(object, name, H5P_DEFAULT));
    }
    if (!attribute.Valid())
        return static_cast<int>(attribute.Get());
    ZftHandle type = ZftType(H5Aget_type(attribute.Get()));
    if (!type.Valid())
        return static_cast<int>(type.Get());
    if (!ZftIsFixedText(type.Get()))
        return ZF_ERR_TYPE_CLASS;
    ZftHandle space = ZftSpace(H5Aget_space(attribute.Get()));
    if (!space.Valid() || H5Sis_simple(space.Get()) <= 0)
        return ZF_ERR_DATASPACE;
    const int rank = H5Sget_simple_extent_ndims(space.Get());
    hsize_t extent = 1;
    if (rank == 1)
        H5Sget_simple_extent_dims(space.Get(), &extent, nullptr);
    if ((rank != 0 && rank != 1) || n < 1 || extent != static_cast<hsize_t>(n))
        return ZF_ERR_SIZE;
    const size_t width = H5Tget_size(type.Get()) + 1;
    ZftHandle memoryType = ZftTextType(width);
    std::vector<char> buffer(width * static_cast<size_t>(n), '\0');
    const herr_t status = H5Aread(attribute.Get(), memoryType.Get(), buffer.data());
    if (status < 0)
        return status;
    for (int i = 0; i < n; ++i) {
        const char *text = buffer.data() + width * static_cast<size_t>(i);
        texts.emplace_back(text, strnlen(text, width));
    }
    return status;
}

int zftReadStringDataset(zf_hid_t location, const char *name, std::string &text) {
    ZftHandle dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    if (!type.Valid())
        return static_cast<int>(type.Get());
    if (!ZftIsFixedText(type.Get()))
        return ZF_ERR_TYPE_CLASS;
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    if (!space.Valid() || H5Sis_simple(space.Get()) <= 0 ||
        H5Sget_simple_extent_ndims(space.Get()) != 1)
        return ZF_ERR_DATASPACE;
    hsize_t extent = 0;
    H5Sget_simple_extent_dims(space.Get(), &extent, nullptr);
    if (extent != 1)
        return ZF_ERR_SIZE;
    const size_t width = H5Tget_size(type.Get());
    ZftHandle memoryType = ZftTextType(width);
    std::vector<char> buffer(width + 1, '\0');
    const herr_t status =
        H5Dread(dataset.Get(), memoryType.Get(), H5S_ALL, H5S_ALL, H5P_DEFAULT, buffer.data());
    if (status < 0)
        return status;
    text.assign(buffer.data(), strnlen(buffer.data(), width));
    return status;
}

int zftReadArrayDataset(zf_hid_t location, const char *name, int n, int typeClass,
                        zf_hid_t memoryType, void *values) {
    ZftHandle dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    if (!type.Valid())
        return static_cast<int>(type.Get());
    if (H5Tget_class(type.Get()) != static_cast<H5T_class_t>(typeClass))
        return ZF_ERR_TYPE_CLASS;
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    hsize_t extent = 0;
    if (!space.Valid() || H5Sis_simple(space.Get()) <= 0 ||
        H5Sget_simple_extent_ndims(space.Get()) != 1 ||
        H5Sget_simple_extent_dims(space.Get(), &extent, nullptr) < 0 ||
        extent != static_cast<hsize_t>(n))
        return ZF_ERR_DATASET;
    return H5Dread(dataset.Get(), memoryType, H5S_ALL, H5S_ALL, H5P_DEFAULT, values);
}

int zftReadDoubleArrayDataset(zf_hid_t location, const char *name, int n, double *values) {
    ZftHandle dataset;
    {
        ZftSilence silence;
        dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    }
    if (!dataset.Valid())
        return ZF_ERR_DATASET;
    dataset.Close();
    const int status = zftReadArrayDataset(location, name, n, H5T_FLOAT, H5T_NATIVE_DOUBLE, values);
    return status == ZF_ERR_TYPE_CLASS ? ZF_ERR_DATASET : status;
}

namespace {

// Opens a dataset of the given rank with a simple dataspace; ZF_ERR_DATASET
// when it is missing or of another shape.
int zftOpenShapedDataset(hid_t location, const char *name, int rank, ZftHandle &dataset,
                         ZftHandle &space, std::vector<hsize_t> &extents,
                         std::vector<hsize_t> &maximum) {
    {
        ZftSilence silence;
        dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    }
    if (!dataset.Valid())
        return ZF_ERR_DATASET;
    space = ZftSpace(H5Dget_space(dataset.Get()));
    if (!space.Valid() || H5Sis_simple(space.Get()) <= 0 ||
        H5Sget_simple_extent_ndims(space.Get()) != rank)
        return ZF_ERR_DATASET;
    extents.assign(static_cast<size_t>(rank), 0);
    maximum.assign(static_cast<size_t>(rank), 0);
    H5Sget_simple_extent_dims(space.Get(), extents.data(), maximum.data());
    return 0;
}

bool zftClassOfDatasetIs(hid_t dataset, H5T_class_t wanted) {
    ZftHandle type = ZftType(H5Dget_type(dataset));
    return type.Valid() && H5Tget_class(type.Get()) == wanted;
}

} // namespace

int zftWrite2DBlock(zf_hid_t location, const char *name, zf_hid_t memoryType, zf_hsize_t firstRow,
                    zf_hsize_t rows, zf_hsize_t firstColumn, zf_hsize_t columns,
                    const void *values) {
    ZftHandle dataset, space;
    std::vector<hsize_t> extents, maximum;
    if (zftOpenShapedDataset(location, name, 2, dataset, space, extents, maximum) < 0)
        return ZF_ERR_DATASET;
    const hsize_t needed[2] = {std::max(extents[0], firstRow + rows),
                               std::max(extents[1], firstColumn + columns)};
    const auto beyond = [](hsize_t need, hsize_t max) {
        return max != H5S_UNLIMITED && need > max;
    };
    if (beyond(needed[0], maximum[0]) || beyond(needed[1], maximum[1]) ||
        !zftClassOfDatasetIs(dataset.Get(), H5Tget_class(memoryType)))
        return ZF_ERR_DATASET;
    if ((needed[0] != extents[0] || needed[1] != extents[1]) &&
        H5Dset_extent(dataset.Get(), needed) < 0)
        return ZF_ERR_DATASET;
    space = ZftSpace(H5Dget_space(dataset.Get()));
    const hsize_t start[2] = {firstRow, firstColumn};
    const hsize_t count[2] = {rows, columns};
    herr_t status =
        H5Sselect_hyperslab(space.Get(), H5S_SELECT_SET, start, nullptr, count, nullptr);
    if (status < 0)
        return status;
    ZftHandle memory = ZftSpace(H5Screate_simple(2, count, nullptr));
    return H5Dwrite(dataset.Get(), memoryType, memory.Get(), space.Get(), H5P_DEFAULT, values);
}

int zftReadDoubleBlock3D(zf_hid_t location, const char *name, zf_hsize_t start0, zf_hsize_t count0,
                         zf_hsize_t start1, zf_hsize_t count1, zf_hsize_t start2, zf_hsize_t count2,
                         double *values) {
    ZftHandle dataset, space;
    std::vector<hsize_t> extents, maximum;
    if (zftOpenShapedDataset(location, name, 3, dataset, space, extents, maximum) < 0 ||
        !zftClassOfDatasetIs(dataset.Get(), H5T_FLOAT))
        return ZF_ERR_DATASET;
    const hsize_t start[3] = {start0, start1, start2};
    const hsize_t count[3] = {count0, count1, count2};
    herr_t status;
    {
        ZftSilence silence;
        status = H5Sselect_hyperslab(space.Get(), H5S_SELECT_SET, start, nullptr, count, nullptr);
    }
    if (status < 0 || H5Sselect_valid(space.Get()) <= 0)
        return ZF_ERR_SIZE;
    ZftHandle memory = ZftSpace(H5Screate_simple(3, count, nullptr));
    return H5Dread(dataset.Get(), H5T_NATIVE_DOUBLE, memory.Get(), space.Get(), H5P_DEFAULT,
                   values);
}

int zftGetSimpleDataspaceInfo(zf_hid_t dataspace, int *rank, std::vector<zf_hsize_t> &extents,
                              std::vector<zf_hsize_t> &maximum) {
    *rank = H5Sget_simple_extent_ndims(dataspace);
    extents.clear();
    maximum.clear();
    if (*rank <= 0)
        return *rank;
    extents.resize(static_cast<size_t>(*rank));
    maximum.resize(static_cast<size_t>(*rank));
    return H5Sget_simple_extent_dims(dataspace, extents.data(), maximum.data());
}

int zftCreateDataset(zf_hid_t location, const char *name, const ZftCreateParams &params,
                     zf_hid_t type, zf_hid_t *dataset) {
    *dataset = -1;
    ZftHandle space = ZftSpace(zftCreateParamsSpace(params));
    if (!space.Valid())
        return static_cast<int>(space.Get());
    ZftHandle plist = ZftPlist(zftCreateParamsPlist(params));
    if (!plist.Valid())
        return static_cast<int>(plist.Get());
    *dataset = H5Dcreate2(location, name, type, space.Get(), H5P_DEFAULT, plist.Get(), H5P_DEFAULT);
    return *dataset < 0 ? static_cast<int>(*dataset) : 0;
}

namespace {

int zftWriteWholeDataset(hid_t location, const char *name, const ZftCreateParams &params,
                         hid_t fileType, hid_t memoryType, const void *values) {
    hid_t id = -1;
    const int status = zftCreateDataset(location, name, params, fileType, &id);
    if (status < 0)
        return status;
    ZftHandle dataset = ZftDataset(id);
    return H5Dwrite(dataset.Get(), memoryType, H5S_ALL, H5S_ALL, H5P_DEFAULT, values);
}

} // namespace

int zftWriteIntDataset(zf_hid_t location, const char *name, const ZftCreateParams &params,
                       const int *values) {
    return zftWriteWholeDataset(location, name, params, H5T_NATIVE_INT, H5T_NATIVE_INT, values);
}

int zftWriteFloatDataset(zf_hid_t location, const char *name, const ZftCreateParams &params,
                         const float *values) {
    return zftWriteWholeDataset(location, name, params, zftGetFileFloatType(), H5T_NATIVE_FLOAT,
                                values);
}

int zftWriteDoubleDataset(zf_hid_t location, const char *name, const ZftCreateParams &params,
                          const double *values) {
    return zftWriteWholeDataset(location, name, params, zftGetFileDoubleType(), H5T_NATIVE_DOUBLE,
                                values);
}
