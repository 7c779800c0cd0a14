#include "zydf/ZfDatasets.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZfProperties.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZfTimestepHelpers.h"
#include "zydf/ZftHandle.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

void zfCreateMultiDatasetsGroup(zf_hid_t location, const char *path, const char *identifier,
                                zf_hid_t *group) {
    *group = zfCreateTypedGroup(location, path, "MULTI DATASETS");
    if (*group >= 0)
        zftWriteStringDataset(*group, "Guid", identifier);
}

int zfReadMultiDatasetsGuid(zf_hid_t group, char *buffer) {
    return zfReadPropertyString(group, "Guid", 1, 37, buffer);
}

int zfGetScalarDatasetGroupPathsSize(zf_hid_t object, int *count, int *longest) {
    return zftCountGroupsOfType(object, "DATASET SCALAR", count, longest);
}
int zfGetScalarDatasetGroupPaths(zf_hid_t object, int count, int width, char *buffer) {
    return zftGetGroupPathsOfType(object, "DATASET SCALAR", count, width, buffer);
}
int zfGetVectorDatasetGroupPathsSize(zf_hid_t object, int *count, int *longest) {
    return zftCountGroupsOfType(object, "DATASET VECTOR", count, longest);
}
int zfGetVectorDatasetGroupPaths(zf_hid_t object, int count, int width, char *buffer) {
    return zftGetGroupPathsOfType(object, "DATASET VECTOR", count, width, buffer);
}

namespace {

enum class ZfDatasetKind { scalar, vector, either };

bool zfIsDatasetOfKind(hid_t group, ZfDatasetKind kind) {
    const bool scalar = zftIsGroupOfType(group, "DATASET SCALAR");
    switch (kind) {
    case ZfDatasetKind::scalar:
        return scalar;
    case ZfDatasetKind::vector:
        return zftIsGroupOfType(group, "DATASET VECTOR");
    default:
        return scalar || zftIsGroupOfType(group, "DATASET VECTOR");
    }
}

// The rank and extents of a dataset that may be missing (probe silenced);
// false when it is missing or not simple.
bool zfShapeOf(hid_t group, const char *name, int &rank, std::vector<hsize_t> &extents) {
    ZftHandle dataset;
    {
        ZftSilence silence;
        dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    }
    if (!dataset.Valid())
        return false;
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    std::vector<hsize_t> maximum;
    return space.Valid() && H5Sis_simple(space.Get()) > 0 &&
           zftGetSimpleDataspaceInfo(space.Get(), &rank, extents, maximum) >= 0;
}

bool zfHasIndices(hid_t group) {
    ZftSilence silence;
    return H5Lexists(group, "Indices", H5P_DEFAULT) > 0;
}

} // namespace

int zfGetTimestepCount(zf_hid_t group, int *count) {
    int rank = 0;
    std::vector<hsize_t> extents;
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::either) ||
        !zfShapeOf(group, "Times", rank, extents) || rank != 1)
        return ZF_ERR_DATASET;
    int numTimes = -1;
    zftReadNumTimes(group, &numTimes);
    *count = numTimes >= 0 ? numTimes : static_cast<int>(extents[0]);
    return 1;
}

int zfGetValueCount(zf_hid_t group, int *count) {
    int rank = 0;
    std::vector<hsize_t> extents;
    if (zfIsDatasetOfKind(group, ZfDatasetKind::vector)) {
        if (!zfShapeOf(group, "Values", rank, extents) || rank != 3)
            return ZF_ERR_DATASET;
        *count = static_cast<int>(extents[1]);
        return 1;
    }
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::scalar) ||
        !zfShapeOf(group, "Values", rank, extents) || rank != 2)
        return ZF_ERR_DATASET;
    if (!zfHasIndices(group)) {
        *count = static_cast<int>(extents[1]);
        return 1;
    }
    const hsize_t columns = extents[1];
    const hsize_t block = static_cast<hsize_t>(zftGetIndexBlockSize());
    std::vector<int> indices(static_cast<size_t>(std::min(columns, block)));
    int used = 0;
    for (hsize_t first = 0; first < columns; first += block) {
        const hsize_t length = std::min(block, columns - first);
        if (zftReadDset2DIntPortion(group, "Indices", 0, 1, first, length, indices.data()) < 0)
            return ZF_ERR_DATASET;
        used += static_cast<int>(std::count_if(indices.begin(), indices.begin() + length,
                                               [](int index) { return index != -1; }));
    }
    *count = used;
    return 1;
}

int zfGetActiveValueCount(zf_hid_t group, int *count) {
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::either))
        return ZF_ERR_DATASET;
    {
        ZftSilence silence;
        if (H5Lexists(group, "Active", H5P_DEFAULT) <= 0) {
            *count = 0;
            return 1;
        }
    }
    int rank = 0;
    std::vector<hsize_t> extents;
    if (!zfShapeOf(group, "Active", rank, extents) || rank != 2)
        return ZF_ERR_DATASET;
    *count = static_cast<int>(extents[1]);
    return 1;
}

int zfGetVectorComponentCount(zf_hid_t group, int *count) {
    int rank = 0;
    std::vector<hsize_t> extents;
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::vector) ||
        !zfShapeOf(group, "Values", rank, extents) || rank != 3)
        return ZF_ERR_DATASET;
    *count = static_cast<int>(extents[2]);
    return 1;
}

int zfReadTimes(zf_hid_t group, int count, double *times) {
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::either))
        return ZF_ERR_DATASET;
    return zftReadDset1DDouble(group, "Times", count, times);
}

int zfReadMinsFloat(zf_hid_t group, int count, float *minima) {
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::either))
        return ZF_ERR_DATASET;
    return zftReadDset1DFloat(group, "Mins", count, minima);
}

int zfReadMaxsFloat(zf_hid_t group, int count, float *maxima) {
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::either))
        return ZF_ERR_DATASET;
    return zftReadDset1DFloat(group, "Maxs", count, maxima);
}

int zfReadMins(zf_hid_t group, int count, float *minima) {
    return zfReadMinsFloat(group, count, minima);
}

int zfReadMaxs(zf_hid_t group, int count, float *maxima) {
    return zfReadMaxsFloat(group, count, maxima);
}

int zfReadActivityTimestep(zf_hid_t group, int step, int count, unsigned char *flags) {
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::either) || step < 1 || count < 0)
        return ZF_ERR_DATASET;
    return zftReadDset2DUCharPortion(group, "Active", static_cast<hsize_t>(step - 1), 1, 0,
                                     static_cast<hsize_t>(count), flags);
}

int zfReadScalarValuesTimestep(zf_hid_t group, int step, int count, float *values) {
    return zftReadScalarValuesPortion(group, step, 1, count, nullptr, values);
}

int zfReadVectorValuesTimestep(zf_hid_t group, int step, int count, int components, float *values) {
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::vector))
        return ZF_ERR_DATASET;
    return zftReadVectorValuesPortion(group, step, 1, count, components, nullptr, values);
}

namespace {

// Reads a step of the sparse layout: slot j of row step-1 of "Values" holds
// the value of item "Indices"[step-1, j] (-1: none). Each item takes
// `components` values.
int zfReadSparseStep(hid_t group, int step, int first, int count, int components, double *doubles,
                     float *floats) {
    int rank = 0;
    std::vector<hsize_t> extents;
    if (!zfShapeOf(group, "Values", rank, extents) || rank < 2)
        return ZF_ERR_DATASET;
    const hsize_t slots = extents[1];
    const hsize_t block = static_cast<hsize_t>(zftGetIndexBlockSize());
    const auto width = static_cast<size_t>(components);
    const size_t blockSize = static_cast<size_t>(std::min(slots, block));
    std::vector<int> indices(blockSize);
    std::vector<double> doubleValues(doubles ? blockSize * width : 0);
    std::vector<float> floatValues(doubles ? 0 : blockSize * width);
    const auto row = static_cast<hsize_t>(step - 1);
    int status = 0;
    for (hsize_t start = 0; start < slots; start += block) {
        const hsize_t length = std::min(block, slots - start);
        status = zftReadDset2DIntPortion(group, "Indices", row, 1, start, length, indices.data());
        if (status < 0)
            return status;
        if (rank == 3)
            status = doubles ? zftReadDset3DDoublePortion(group, "Values", row, 1, start, length, 0,
                                                          width, doubleValues.data())
                             : zftReadDset3DFloatPortion(group, "Values", row, 1, start, length, 0,
                                                         width, floatValues.data());
        else
            status = doubles ? zftReadDset2DDoublePortion(group, "Values", row, 1, start, length,
                                                          doubleValues.data())
                             : zftReadDset2DFloatPortion(group, "Values", row, 1, start, length,
                                                         floatValues.data());
        if (status < 0)
            return status;
        for (size_t slot = 0; slot < static_cast<size_t>(length); ++slot) {
            const int item = indices[slot];
            if (item == -1 || item < first || item > first + count - 1)
                continue;
            const size_t target = static_cast<size_t>(item - first) * width;
            for (size_t c = 0; c < width; ++c) {
                if (doubles)
                    doubles[target + c] = doubleValues[slot * width + c];
                else
                    floats[target + c] = floatValues[slot * width + c];
            }
        }
    }
    return status;
}

} // namespace

int zftReadScalarValuesPortion(zf_hid_t group, int step, int first, int count, double *doubles,
                               float *floats) {
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::scalar) || step < 1 || first < 1 || count < 0)
        return ZF_ERR_DATASET;
    if (zfHasIndices(group))
        return zfReadSparseStep(group, step, first, count, 1, doubles, floats);
    const auto row = static_cast<hsize_t>(step - 1);
    const auto column = static_cast<hsize_t>(first - 1);
    const auto columns = static_cast<hsize_t>(count);
    return doubles ? zftReadDset2DDoublePortion(group, "Values", row, 1, column, columns, doubles)
                   : zftReadDset2DFloatPortion(group, "Values", row, 1, column, columns, floats);
}

int zftReadVectorValuesPortion(zf_hid_t group, int step, int first, int count, int components,
                               double *doubles, float *floats) {
    if (!zfIsDatasetOfKind(group, ZfDatasetKind::vector) || step < 1 || first < 1 || count < 0 ||
        components < 1)
        return ZF_ERR_DATASET;
    if (zfHasIndices(group)) {
        const int status = zfReadSparseStep(group, step, first, count, components, doubles, floats);
        return status < 0 ? status : 1;
    }
    const auto row = static_cast<hsize_t>(step - 1);
    const auto item = static_cast<hsize_t>(first - 1);
    const auto items = static_cast<hsize_t>(count);
    const auto width = static_cast<hsize_t>(components);
    return doubles
               ? zftReadDset3DDoublePortion(group, "Values", row, 1, item, items, 0, width, doubles)
               : zftReadDset3DFloatPortion(group, "Values", row, 1, item, items, 0, width, floats);
}
