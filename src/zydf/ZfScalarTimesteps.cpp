#include "zydf/ZfDatasets.h"

#include "zydf/ZfErrors.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZfTimestepHelpers.h"
#include "zydf/ZftHandle.h"

#include <algorithm>
#include <string>

zf_hid_t zfCreateScalarDatasetGroup(zf_hid_t location, const char *path, const char *valueUnits,
                                    const char *timeUnits, int compression, zf_hid_t *group) {
    bool exists;
    {
        ZftSilence silence;
        exists = H5Lexists(location, path, H5P_DEFAULT) > 0 &&
                 H5Oexists_by_name(location, path, H5P_DEFAULT) > 0;
    }
    if (exists)
        H5Ldelete(location, path, H5P_DEFAULT);
    *group = zfCreateTypedGroup(location, path, "DATASET SCALAR");
    if (*group < 0)
        return *group;
    int status = zftWriteStringAttribute(*group, "TimeUnits", timeUnits);
    if (status >= 0)
        status = zftWriteStringAttribute(*group, "DatasetUnits", valueUnits);
    if (status >= 0)
        status = zftWriteIntAttribute(*group, "DatasetCompression", 1, &compression);
    if (status < 0) {
        H5Gclose(*group);
        *group = status;
        return status;
    }
    return *group;
}

int zfWriteReftime(zf_hid_t group, double time) {
    return zftWriteDoubleAttribute(group, "Reftime", 1, &time);
}

namespace {

bool zfDatasetExists(hid_t group, const char *name) {
    ZftSilence silence;
    return H5Lexists(group, name, H5P_DEFAULT) > 0;
}

// A 1-D dataset of the group's time steps (times, minima, maxima): chunks of
// 10, unlimited, holding one first value.
int zfCreateStepSeries(hid_t group, const char *name, int compression, hid_t type,
                       const double *value) {
    ZftCreateParams params;
    zftInitCreateParams(params, 1, true, compression);
    zftSetCreateDim(params, 0, 1, ZF_UNLIMITED, 10);
    hid_t id = -1;
    const int status = zftCreateDataset(group, name, params, type, &id);
    if (status < 0)
        return status;
    ZftHandle dataset = ZftDataset(id);
    return H5Dwrite(dataset.Get(), H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, value);
}

// Refuses a step that the existing datasets cannot take, before anything of
// it is written, so that "Times", "Values" and "NumTimes" stay in step.
int zfCheckStepFits(hid_t group, int n, hid_t valueType, bool hasValues, bool hasMins,
                    bool hasMaxs) {
    if (hasMins != hasMaxs)
        return ZF_ERR_INCONSISTENT;
    if (!hasValues)
        return 0;
    int rank = 0;
    std::vector<zf_hsize_t> extents, maximum;
    if (zftGetSimpleDataspaceInfoFromName(group, "Values", true, &rank, extents, maximum) < 0 ||
        rank != 2 || extents[1] != static_cast<hsize_t>(n) ||
        (maximum[0] != H5S_UNLIMITED && maximum[0] < extents[0] + 1))
        return ZF_ERR_DATASET;
    ZftHandle dataset = ZftDataset(H5Dopen2(group, "Values", H5P_DEFAULT));
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    if (!type.Valid() || H5Tget_class(type.Get()) != H5Tget_class(valueType))
        return ZF_ERR_DATASET;
    return 0;
}

int zfCreateValues(hid_t group, int n, int dataType, int compression, hid_t valueType) {
    float fill = 0;
    const bool hasFill =
        zftReadFloatAttributeIfPresent(group, "DatasetExtendFillValue", 1, &fill) >= 0;
    const double fillValue = fill;
    const auto width = static_cast<zf_hsize_t>(n);
    ZftCreateParams params;
    zftInitCreateParams(params, 2, true, compression);
    zftSetCreateDim(params, 0, 1, ZF_UNLIMITED, 1);
    if (hasFill) {
        zftSetCreateDim(params, 1, width, ZF_UNLIMITED, std::min<zf_hsize_t>(width, 50));
        zftSetCreateFill(params, H5T_NATIVE_DOUBLE, &fillValue);
    } else {
        zftSetCreateDim(params, 1, width, width, width);
    }
    hid_t id = -1;
    const int status = zftCreateDataset(group, "Values", params, valueType, &id);
    if (status < 0)
        return status;
    H5Dclose(id);
    return zftWriteIntAttribute(group, "Data Type", 1, &dataType);
}

} // namespace

int zftPrepareScalarTimestep(zf_hid_t group, double time, int n, int dataType, double minimum,
                             double maximum, long long *step) {
    if (n < 1)
        return ZF_ERR_NO_VALUES;
    const bool hasValues = zfDatasetExists(group, "Values");
    const bool hasTimes = zfDatasetExists(group, "Times");
    const bool hasMins = zfDatasetExists(group, "Mins");
    const bool hasMaxs = zfDatasetExists(group, "Maxs");
    const hid_t valueType = dataType == 0 ? H5T_NATIVE_FLOAT : zftGetFileDoubleType();
    int compression = -1;
    int status = zftReadIntAttribute(group, "DatasetCompression", 1, &compression);
    if (status < 0)
        return status;
    status = zfCheckStepFits(group, n, valueType, hasValues, hasMins, hasMaxs);
    if (status < 0)
        return status;

    zftIncrementNumTimes(group);
    int numTimes = -1;
    zftReadNumTimes(group, &numTimes);
    long long index = numTimes >= 0 ? numTimes : 0;

    if (!hasTimes) {
        status = zfCreateStepSeries(group, "Times", compression, zftGetFileDoubleType(), &time);
        if (status < 0)
            return status;
        if (index == 0)
            index = 1;
    } else {
        status = zftAppendDset1DDouble(group, "Times", 1, &time);
        if (status < 0)
            return status;
        int rank = 0;
        std::vector<zf_hsize_t> extents, maximumExtents;
        if (zftGetSimpleDataspaceInfoFromName(group, "Times", true, &rank, extents,
                                              maximumExtents) < 0)
            return ZF_ERR_DATASET;
        if (rank != 1)
            return ZF_ERR_GENERAL;
        if (index == 0)
            index = static_cast<long long>(extents[0]);
    }

    status = hasValues
                 ? zftExtendDset2DRows(group, "Values", 1, static_cast<zf_hsize_t>(n), valueType)
                 : zfCreateValues(group, n, dataType, compression, valueType);
    if (status < 0)
        return status;

    const hid_t seriesType = dataType == 0 ? zftGetFileFloatType() : zftGetFileDoubleType();
    if (!hasMins) {
        status = zfCreateStepSeries(group, "Mins", compression, seriesType, &minimum);
        if (status >= 0)
            status = zfCreateStepSeries(group, "Maxs", compression, seriesType, &maximum);
    } else if (dataType == 0) {
        const float low = static_cast<float>(minimum), high = static_cast<float>(maximum);
        status = zftAppendDset1DFloat(group, "Mins", 1, &low);
        if (status >= 0)
            status = zftAppendDset1DFloat(group, "Maxs", 1, &high);
    } else {
        status = zftAppendDset1DDouble(group, "Mins", 1, &minimum);
        if (status >= 0)
            status = zftAppendDset1DDouble(group, "Maxs", 1, &maximum);
    }
    *step = index;
    return status;
}

int zfWriteScalarTimestep(zf_hid_t group, double time, int n, const float *values, float minimum,
                          float maximum) {
    long long step = 0;
    const int status = zftPrepareScalarTimestep(group, time, n, 0, minimum, maximum, &step);
    if (status < 0)
        return status;
    return zftWrite2DBlock(group, "Values", zftGetFileFloatType(),
                           static_cast<zf_hsize_t>(step - 1), 1, 0, static_cast<zf_hsize_t>(n),
                           values);
}

int zftPrepareActivityTimestep(zf_hid_t group, int m, long long *step) {
    if (m < 1)
        return ZF_ERR_NO_VALUES;
    const bool hasActive = zfDatasetExists(group, "Active");
    int compression = -1;
    int status = zftReadIntAttribute(group, "DatasetCompression", 1, &compression);
    if (status < 0)
        return status;
    if (!hasActive) {
        ZftCreateParams params;
        zftInitCreateParams(params, 2, true, compression);
        zftSetCreateDim(params, 0, 1, ZF_UNLIMITED, 1);
        const auto width = static_cast<zf_hsize_t>(m);
        zftSetCreateDim(params, 1, width, width, width);
        hid_t id = -1;
        status = zftCreateDataset(group, "Active", params, H5T_NATIVE_UCHAR, &id);
        if (status < 0)
            return status;
        H5Dclose(id);
        *step = 1;
        return status;
    }
    status = zftExtendDset2DRows(group, "Active", 1, static_cast<zf_hsize_t>(m), H5T_NATIVE_UCHAR);
    if (status < 0)
        return status;
    int rank = 0;
    std::vector<zf_hsize_t> extents, maximum;
    if (zftGetSimpleDataspaceInfoFromName(group, "Active", false, &rank, extents, maximum) < 0)
        return ZF_ERR_DATASET;
    if (rank != 2)
        return ZF_ERR_GENERAL;
    *step = static_cast<long long>(extents[0]);
    return status;
}

int zfWriteActivityTimestep(zf_hid_t group, int m, const unsigned char *flags) {
    long long step = 0;
    const int status = zftPrepareActivityTimestep(group, m, &step);
    if (status < 0)
        return status;
    return zftWrite2DBlock(group, "Active", H5T_NATIVE_UCHAR, static_cast<zf_hsize_t>(step - 1), 1,
                           0, static_cast<zf_hsize_t>(m), flags);
}
