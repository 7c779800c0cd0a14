#include "zydf/ZfProperties.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

#include <algorithm>

zf_hid_t zftOpenOrCreatePropertyGroup(zf_hid_t location, const char *path, zf_hid_t *group) {
    {
        ZftSilence silence;
        *group = H5Gopen2(location, path, H5P_DEFAULT);
    }
    if (*group < 0)
        *group = zfCreateTypedGroup(location, path, "PROPERTIES");
    return *group;
}

zf_hid_t zfOpenPropertyGroup(zf_hid_t location, zf_hid_t *group) {
    return zftOpenOrCreatePropertyGroup(location, "PROPERTIES", group);
}

namespace {

ZftCreateParams zfNumericPropertyParams(int n, int compression) {
    const bool chunked = compression > 0 && n >= 50;
    ZftCreateParams params;
    zftInitCreateParams(params, 1, chunked, chunked ? compression : -1);
    const auto count = static_cast<zf_hsize_t>(n);
    const zf_hsize_t chunk =
        std::min<zf_hsize_t>({std::max<zf_hsize_t>(10, count / 100), 1000, count});
    zftSetCreateDim(params, 0, count, count, chunk);
    return params;
}

} // namespace

int zfWritePropertyInt(zf_hid_t location, const char *name, int n, const int *values,
                       int compression) {
    return zftWriteIntDataset(location, name, zfNumericPropertyParams(n, compression), values);
}

int zfWritePropertyFloat(zf_hid_t location, const char *name, int n, const float *values,
                         int compression) {
    return zftWriteFloatDataset(location, name, zfNumericPropertyParams(n, compression), values);
}

int zfWritePropertyDouble(zf_hid_t location, const char *name, int n, const double *values,
                          int compression) {
    return zftWriteDoubleDataset(location, name, zfNumericPropertyParams(n, compression), values);
}

int zfWritePropertyString(zf_hid_t location, const char *name, int n, int longest,
                          const char *texts) {
    return zftWriteStringArrayDataset(location, name, n, longest, texts);
}

int zfPropertyExists(zf_hid_t location, const char *name, bool *exists) {
    ZftSilence silence;
    ZftHandle dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    *exists = dataset.Valid();
    return 1;
}

int zfGetPropertyCount(zf_hid_t location, const char *name, int *n) {
    ZftHandle dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    if (!space.Valid() || H5Sis_simple(space.Get()) <= 0 ||
        H5Sget_simple_extent_ndims(space.Get()) < 1)
        return ZF_ERR_DATASPACE;
    hsize_t extents[H5S_MAX_RANK];
    H5Sget_simple_extent_dims(space.Get(), extents, nullptr);
    *n = static_cast<int>(extents[0]);
    return 1;
}

int zfGetPropertyStringSize(zf_hid_t location, const char *name, int *n, int *width) {
    ZftHandle dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    if (!type.Valid() || H5Tget_class(type.Get()) != H5T_STRING)
        return ZF_ERR_TYPE_CLASS;
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    if (!space.Valid() || H5Sget_simple_extent_ndims(space.Get()) != 1)
        return ZF_ERR_DATASPACE;
    hsize_t extent = 0;
    H5Sget_simple_extent_dims(space.Get(), &extent, nullptr);
    *n = static_cast<int>(extent);
    *width = static_cast<int>(H5Tget_size(type.Get()));
    return 1;
}

int zfGetPropertyType(zf_hid_t location, const char *name, int *code) {
    ZftHandle dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    if (!type.Valid())
        return static_cast<int>(type.Get());
    switch (H5Tget_class(type.Get())) {
    case H5T_INTEGER: {
        const H5T_sign_t sign = H5Tget_sign(type.Get());
        *code = sign == H5T_SGN_2      ? ZF_PROPTYPE_INT
                : sign == H5T_SGN_NONE ? ZF_PROPTYPE_UNSIGNED
                                       : ZF_PROPTYPE_OTHER;
        break;
    }
    case H5T_FLOAT: {
        const size_t size = H5Tget_size(type.Get());
        *code = size == 4 ? ZF_PROPTYPE_FLOAT : size == 8 ? ZF_PROPTYPE_DOUBLE : ZF_PROPTYPE_OTHER;
        break;
    }
    case H5T_STRING:
        *code = ZF_PROPTYPE_STRING;
        break;
    default:
        *code = ZF_PROPTYPE_OTHER;
    }
    return 1;
}

int zfReadPropertyInt(zf_hid_t location, const char *name, int n, int *values) {
    return zftReadArrayDataset(location, name, n, H5T_INTEGER, H5T_NATIVE_INT, values);
}

int zfReadPropertyFloat(zf_hid_t location, const char *name, int n, float *values) {
    return zftReadArrayDataset(location, name, n, H5T_FLOAT, H5T_NATIVE_FLOAT, values);
}

int zfReadPropertyDouble(zf_hid_t location, const char *name, int n, double *values) {
    return zftReadArrayDataset(location, name, n, H5T_FLOAT, H5T_NATIVE_DOUBLE, values);
}

int zfReadPropertyString(zf_hid_t location, const char *name, int n, int width, char *texts) {
    ZftHandle dataset = ZftDataset(H5Dopen2(location, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    if (!type.Valid() || !ZftIsFixedText(type.Get()))
        return ZF_ERR_TYPE_CLASS;
    const size_t stored = H5Tget_size(type.Get());
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    hsize_t extent = 0;
    if (width < 0 || static_cast<size_t>(width) < stored || !space.Valid() ||
        H5Sget_simple_extent_ndims(space.Get()) != 1 ||
        H5Sget_simple_extent_dims(space.Get(), &extent, nullptr) < 0 ||
        extent != static_cast<hsize_t>(n))
        return ZF_ERR_DATASET;
    ZftHandle memoryType = ZftTextType(stored);
    return H5Dread(dataset.Get(), memoryType.Get(), H5S_ALL, H5S_ALL, H5P_DEFAULT, texts);
}
