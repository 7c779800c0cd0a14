#pragma once

#include "zydf/ZfHid.h"

#include <string>
#include <vector>

// Storage conventions of the model data file and the low-level helpers the
// library's other files build on. Numbers are little-endian; a single value
// is a rank-1 array of length 1; texts are null-terminated ASCII-tagged
// fixed-length strings (they carry UTF-8 bytes as they are).

// HDF5's "unlimited" extent.
inline constexpr zf_hsize_t ZF_UNLIMITED = ~zf_hsize_t{0};

// Dataset creation parameters. The maximum entry ZF_UNLIMITED is HDF5's
// unlimited; a deflate level of -1 means no compression.
struct ZftCreateParams {
    int rank = 0;
    std::vector<zf_hsize_t> current;
    std::vector<zf_hsize_t> maximum;
    bool chunked = false;
    std::vector<zf_hsize_t> chunk;
    int deflate = -1;
    bool fillSet = false;
    zf_hid_t fillType = -1;
    const void *fillValue = nullptr;
};

void zftInitCreateParams(ZftCreateParams &params, int rank, bool chunked, int deflate);
void zftResetCreateParams(ZftCreateParams &params, int rank, bool chunked, int deflate);
// 1, or ZF_ERR_SIZE when the index is not below the rank.
int zftSetCreateDim(ZftCreateParams &params, int index, zf_hsize_t current, zf_hsize_t maximum,
                    zf_hsize_t chunk);
int zftSetCreateFill(ZftCreateParams &params, zf_hid_t type, const void *value);
zf_hid_t zftCreateParamsSpace(const ZftCreateParams &params);
zf_hid_t zftCreateParamsPlist(const ZftCreateParams &params);
void zftFreeCreateParams(ZftCreateParams &params);

// The file float and double types (binary32 and binary64, little-endian),
// fixed on first use.
void zftInitStorageTypes();
zf_hid_t zftGetFileFloatType();
zf_hid_t zftGetFileDoubleType();
// HDF5's native int and unsigned char, named for files that do not include
// hdf5.h.
zf_hid_t zftNativeIntType();
zf_hid_t zftNativeFloatType();
zf_hid_t zftNativeDoubleType();
zf_hid_t zftNativeUCharType();

int zftWriteStringDataset(zf_hid_t location, const char *name, const char *text);
// The n texts lie at a stride of longest + 1 bytes.
int zftWriteStringArrayDataset(zf_hid_t location, const char *name, int n, int longest,
                               const char *texts);
int zftWriteStringAttribute(zf_hid_t object, const char *name, const char *text);
int zftWriteIntAttribute(zf_hid_t object, const char *name, int n, const int *values);
int zftWriteDoubleAttribute(zf_hid_t object, const char *name, int n, const double *values);
int zftAttributeExists(zf_hid_t object, const char *name, bool *exists);
int zftReadIntAttribute(zf_hid_t object, const char *name, int n, int *values);
int zftReadDoubleAttribute(zf_hid_t object, const char *name, int n, double *values);
int zftReadFloatAttributeIfPresent(zf_hid_t object, const char *name, int n, float *values);
int zftReadStringAttribute(zf_hid_t object, const char *name, int n,
                           std::vector<std::string> &texts);
int zftReadStringDataset(zf_hid_t location, const char *name, std::string &text);
// typeClass is an H5T_class_t value.
int zftReadArrayDataset(zf_hid_t location, const char *name, int n, int typeClass,
                        zf_hid_t memoryType, void *values);
int zftReadDoubleArrayDataset(zf_hid_t location, const char *name, int n, double *values);
int zftWrite2DBlock(zf_hid_t location, const char *name, zf_hid_t memoryType, zf_hsize_t firstRow,
                    zf_hsize_t rows, zf_hsize_t firstColumn, zf_hsize_t columns,
                    const void *values);
int zftReadDoubleBlock3D(zf_hid_t location, const char *name, zf_hsize_t start0, zf_hsize_t count0,
                         zf_hsize_t start1, zf_hsize_t count1, zf_hsize_t start2, zf_hsize_t count2,
                         double *values);
int zftGetSimpleDataspaceInfo(zf_hid_t dataspace, int *rank, std::vector<zf_hsize_t> &extents,
                              std::vector<zf_hsize_t> &maximum);
int zftWriteIntDataset(zf_hid_t location, const char *name, const ZftCreateParams &params,
                       const int *values);
int zftWriteFloatDataset(zf_hid_t location, const char *name, const ZftCreateParams &params,
                         const float *values);
int zftWriteDoubleDataset(zf_hid_t location, const char *name, const ZftCreateParams &params,
                          const double *values);
int zftCreateDataset(zf_hid_t location, const char *name, const ZftCreateParams &params,
                     zf_hid_t type, zf_hid_t *dataset);
