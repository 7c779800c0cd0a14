#include "zydf/ZfTimestepHelpers.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

#include <algorithm>
#include <cstdio>

int zftGetIndexBlockSize() { return 2000000; }

int zftReadNumTimes(zf_hid_t group, int *value) {
    bool exists = false;
    zftAttributeExists(group, "NumTimes", &exists);
    if (!exists || zftReadIntAttribute(group, "NumTimes", 1, value) < 0)
        *value = -1;
    return 1;
}

int zftIncrementNumTimes(zf_hid_t group) {
    int value = -1;
    zftReadNumTimes(group, &value);
    if (value >= 0) {
        ++value;
        zftWriteIntAttribute(group, "NumTimes", 1, &value);
    }
    return 1;
}

namespace {

void zftBoundByNumTimes(hid_t group, bool decrement, std::vector<hsize_t> &extents) {
    int numTimes = -1;
    zftReadNumTimes(group, &numTimes);
    if (numTimes < 0 || extents.empty())
        return;
    const long long bound = numTimes - (decrement ? 1 : 0);
    if (bound > 0 && extents[0] >= static_cast<hsize_t>(bound))
        extents[0] = static_cast<hsize_t>(bound);
}

} // namespace

int zftGetSimpleDataspaceInfoFromName(zf_hid_t group, const char *name, bool decrement, int *rank,
                                      std::vector<zf_hsize_t> &extents,
                                      std::vector<zf_hsize_t> &maximum) {
    ZftHandle dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    if (!space.Valid())
        return static_cast<int>(space.Get());
    zftGetSimpleDataspaceInfo(space.Get(), rank, extents, maximum);
    zftBoundByNumTimes(group, decrement, extents);
    return 0;
}

namespace {

// A dataset of group of the given rank and class with a simple dataspace,
// and its extents bounded by "NumTimes"; ZF_ERR_DATASET otherwise.
struct ZftShapedDataset {
    ZftHandle dataset;
    ZftHandle space;
    std::vector<hsize_t> extents;
    std::vector<hsize_t> maximum;
};

int zftOpenTimestepDataset(hid_t group, const char *name, int rank, H5T_class_t typeClass,
                           ZftShapedDataset &shaped) {
    {
        ZftSilence silence;
        shaped.dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    }
    if (!shaped.dataset.Valid())
        return ZF_ERR_DATASET;
    ZftHandle type = ZftType(H5Dget_type(shaped.dataset.Get()));
    if (!type.Valid() || H5Tget_class(type.Get()) != typeClass)
        return ZF_ERR_DATASET;
    shaped.space = ZftSpace(H5Dget_space(shaped.dataset.Get()));
    int actualRank = 0;
    if (!shaped.space.Valid() || H5Sis_simple(shaped.space.Get()) <= 0 ||
        zftGetSimpleDataspaceInfo(shaped.space.Get(), &actualRank, shaped.extents, shaped.maximum) <
            0 ||
        actualRank != rank)
        return ZF_ERR_DATASET;
    return 0;
}

// Selects a block and reads it packed; ZF_ERR_SIZE for a selection outside
// the dataset.
int zftReadSelectedBlock(ZftShapedDataset &shaped, int rank, const hsize_t *start,
                         const hsize_t *count, hid_t memoryType, void *values) {
    herr_t status;
    {
        ZftSilence silence;
        status =
            H5Sselect_hyperslab(shaped.space.Get(), H5S_SELECT_SET, start, nullptr, count, nullptr);
    }
    if (status < 0 || H5Sselect_valid(shaped.space.Get()) <= 0)
        return ZF_ERR_SIZE;
    ZftHandle memory = ZftSpace(H5Screate_simple(rank, count, nullptr));
    return H5Dread(shaped.dataset.Get(), memoryType, memory.Get(), shaped.space.Get(), H5P_DEFAULT,
                   values);
}

int zftReadDset1D(hid_t group, const char *name, int n, hid_t memoryType, void *values) {
    ZftShapedDataset shaped;
    if (zftOpenTimestepDataset(group, name, 1, H5T_FLOAT, shaped) < 0)
        return ZF_ERR_DATASET;
    zftBoundByNumTimes(group, false, shaped.extents);
    if (n < 0 || shaped.extents[0] != static_cast<hsize_t>(n))
        return ZF_ERR_DATASET;
    const hsize_t start = 0, count = static_cast<hsize_t>(n);
    return zftReadSelectedBlock(shaped, 1, &start, &count, memoryType, values);
}

int zftReadDset2D(hid_t group, const char *name, H5T_class_t typeClass, hsize_t firstRow,
                  hsize_t rows, hsize_t firstColumn, hsize_t columns, hid_t memoryType,
                  void *values) {
    ZftShapedDataset shaped;
    if (zftOpenTimestepDataset(group, name, 2, typeClass, shaped) < 0)
        return ZF_ERR_DATASET;
    const hsize_t start[2] = {firstRow, firstColumn};
    const hsize_t count[2] = {rows, columns};
    return zftReadSelectedBlock(shaped, 2, start, count, memoryType, values);
}

int zftReadDset3D(hid_t group, const char *name, const hsize_t *start, const hsize_t *count,
                  hid_t memoryType, void *values) {
    ZftShapedDataset shaped;
    if (zftOpenTimestepDataset(group, name, 3, H5T_FLOAT, shaped) < 0)
        return ZF_ERR_DATASET;
    return zftReadSelectedBlock(shaped, 3, start, count, memoryType, values);
}

} // namespace

int zftReadDset1DDouble(zf_hid_t group, const char *name, int n, double *values) {
    return zftReadDset1D(group, name, n, H5T_NATIVE_DOUBLE, values);
}

int zftReadDset1DFloat(zf_hid_t group, const char *name, int n, float *values) {
    return zftReadDset1D(group, name, n, H5T_NATIVE_FLOAT, values);
}

int zftReadDset2DFloatPortion(zf_hid_t group, const char *name, zf_hsize_t firstRow,
                              zf_hsize_t rows, zf_hsize_t firstColumn, zf_hsize_t columns,
                              float *values) {
    return zftReadDset2D(group, name, H5T_FLOAT, firstRow, rows, firstColumn, columns,
                         H5T_NATIVE_FLOAT, values);
}

int zftReadDset2DIntPortion(zf_hid_t group, const char *name, zf_hsize_t firstRow, zf_hsize_t rows,
                            zf_hsize_t firstColumn, zf_hsize_t columns, int *values) {
    return zftReadDset2D(group, name, H5T_INTEGER, firstRow, rows, firstColumn, columns,
                         H5T_NATIVE_INT, values);
}

int zftReadDset2DUCharPortion(zf_hid_t group, const char *name, zf_hsize_t firstRow,
                              zf_hsize_t rows, zf_hsize_t firstColumn, zf_hsize_t columns,
                              unsigned char *values) {
    return zftReadDset2D(group, name, H5T_INTEGER, firstRow, rows, firstColumn, columns,
                         H5T_NATIVE_UCHAR, values);
}

// This reader reports each failure on standard output, as the family's other
// programs expect of it.
int zftReadDset2DDoublePortion(zf_hid_t group, const char *name, zf_hsize_t firstRow,
                               zf_hsize_t rows, zf_hsize_t firstColumn, zf_hsize_t columns,
                               double *values) {
    const char *source = "source\\zydf_timestep";
    const char *routine = "zftReadDset2DDoublePortion";
    ZftHandle dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    if (!dataset.Valid()) {
        std::printf("%s:%d: ERROR in %s: H5Dopen = %lld\n", source, __LINE__, routine,
                    static_cast<long long>(dataset.Get()));
        return ZF_ERR_DATASET;
    }
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    if (!type.Valid()) {
        std::printf("%s:%d: ERROR in %s: H5Dget_type = %lld\n", source, __LINE__, routine,
                    static_cast<long long>(type.Get()));
        return static_cast<int>(type.Get());
    }
    const H5T_class_t typeClass = H5Tget_class(type.Get());
    if (typeClass != H5T_FLOAT) {
        std::printf("%s:%d: ERROR in %s: H5Tget_class H5T_FLOAT != %d\n", source, __LINE__, routine,
                    static_cast<int>(typeClass));
        return ZF_ERR_DATASET;
    }
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    if (!space.Valid()) {
        std::printf("%s:%d: ERROR in %s: H5Dget_space %lld < 0\n", source, __LINE__, routine,
                    static_cast<long long>(space.Get()));
        return ZF_ERR_DATASET;
    }
    if (H5Sis_simple(space.Get()) <= 0) {
        std::printf("%s:%d: ERROR in %s: H5Sis_simple <= 0\n", source, __LINE__, routine);
        return ZF_ERR_DATASET;
    }
    int rank = 0;
    std::vector<hsize_t> extents, maximum;
    const int info = zftGetSimpleDataspaceInfoFromName(group, name, false, &rank, extents, maximum);
    if (info < 0 || rank != 2) {
        std::printf("%s:%d: ERROR in %s: zftGetSimpleDataspaceInfoFromName %d < 0 || Rank %d != "
                    "2\n",
                    source, __LINE__, routine, info, rank);
        return ZF_ERR_DATASET;
    }
    const hsize_t start[2] = {firstRow, firstColumn};
    const hsize_t count[2] = {rows, columns};
    herr_t status;
    {
        ZftSilence silence;
        status = H5Sselect_hyperslab(space.Get(), H5S_SELECT_SET, start, nullptr, count, nullptr);
    }
    if (status < 0) {
        std::printf("%s:%d: ERROR in %s: H5Sselect_hyperslab %d < 0\n", source, __LINE__, routine,
                    status);
        return status;
    }
    if (H5Sselect_valid(space.Get()) <= 0) {
        std::printf("%s:%d: ERROR in %s: H5Sselect_valid < 0\n", source, __LINE__, routine);
        return ZF_ERR_SIZE;
    }
    // One row is read at a time: the memory space is [1, columns].
    const hsize_t memoryCount[2] = {1, rows * columns};
    ZftHandle memory = ZftSpace(H5Screate_simple(2, memoryCount, nullptr));
    if (!memory.Valid()) {
        std::printf("%s:%d: ERROR in %s: H5Screate_simple %lld < 0\n", source, __LINE__, routine,
                    static_cast<long long>(memory.Get()));
        return static_cast<int>(memory.Get());
    }
    status =
        H5Dread(dataset.Get(), H5T_NATIVE_DOUBLE, memory.Get(), space.Get(), H5P_DEFAULT, values);
    if (status < 0)
        std::printf("%s:%d: ERROR in %s: H5Dread %d < 0\n", source, __LINE__, routine, status);
    return status;
}

int zftReadDset3DDoublePortion(zf_hid_t group, const char *name, zf_hsize_t start0,
                               zf_hsize_t count0, zf_hsize_t start1, zf_hsize_t count1,
                               zf_hsize_t start2, zf_hsize_t count2, double *values) {
    const hsize_t start[3] = {start0, start1, start2};
    const hsize_t count[3] = {count0, count1, count2};
    return zftReadDset3D(group, name, start, count, H5T_NATIVE_DOUBLE, values);
}

int zftReadDset3DFloatPortion(zf_hid_t group, const char *name, zf_hsize_t start0,
                              zf_hsize_t count0, zf_hsize_t start1, zf_hsize_t count1,
                              zf_hsize_t start2, zf_hsize_t count2, float *values) {
    const hsize_t start[3] = {start0, start1, start2};
    const hsize_t count[3] = {count0, count1, count2};
    return zftReadDset3D(group, name, start, count, H5T_NATIVE_FLOAT, values);
}

namespace {

int zftAppendDset1D(hid_t group, const char *name, int k, hid_t memoryType, const void *values) {
    ZftShapedDataset shaped;
    if (k < 1 || zftOpenTimestepDataset(group, name, 1, H5T_FLOAT, shaped) < 0)
        return ZF_ERR_DATASET;
    const hsize_t physical = shaped.extents[0];
    zftBoundByNumTimes(group, true, shaped.extents);
    const hsize_t first = shaped.extents[0];
    const hsize_t length = first + static_cast<hsize_t>(k);
    if ((shaped.maximum[0] != H5S_UNLIMITED && shaped.maximum[0] < length))
        return ZF_ERR_DATASET;
    const hsize_t grown = std::max(physical, length);
    if (grown != physical && H5Dset_extent(shaped.dataset.Get(), &grown) < 0)
        return ZF_ERR_DATASET;
    ZftHandle space = ZftSpace(H5Dget_space(shaped.dataset.Get()));
    const hsize_t count = static_cast<hsize_t>(k);
    const herr_t status =
        H5Sselect_hyperslab(space.Get(), H5S_SELECT_SET, &first, nullptr, &count, nullptr);
    if (status < 0)
        return status;
    ZftHandle memory = ZftSpace(H5Screate_simple(1, &count, nullptr));
    return H5Dwrite(shaped.dataset.Get(), memoryType, memory.Get(), space.Get(), H5P_DEFAULT,
                    values);
}

} // namespace

int zftAppendDset1DDouble(zf_hid_t group, const char *name, int k, const double *values) {
    return zftAppendDset1D(group, name, k, H5T_NATIVE_DOUBLE, values);
}

int zftAppendDset1DFloat(zf_hid_t group, const char *name, int k, const float *values) {
    return zftAppendDset1D(group, name, k, H5T_NATIVE_FLOAT, values);
}

int zftExtendDset2DRows(zf_hid_t group, const char *name, int k, zf_hsize_t width, zf_hid_t type) {
    ZftShapedDataset shaped;
    if (zftOpenTimestepDataset(group, name, 2, H5Tget_class(type), shaped) < 0)
        return ZF_ERR_DATASET;
    const hsize_t physicalRows = shaped.extents[0];
    zftBoundByNumTimes(group, true, shaped.extents);
    const hsize_t rows = shaped.extents[0] + static_cast<hsize_t>(k);
    if ((shaped.maximum[0] != H5S_UNLIMITED && shaped.maximum[0] < rows) ||
        shaped.extents[1] != width)
        return ZF_ERR_DATASET;
    const hsize_t grown[2] = {std::max(physicalRows, rows), width};
    if (grown[0] != physicalRows && H5Dset_extent(shaped.dataset.Get(), grown) < 0)
        return ZF_ERR_DATASET;
    return 0;
}
