#include "zydf/ZyWrapBlocks.h"

#include "Shared1/util/ZYexception.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfProperties.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"
#include "zydf/ZyWrapErrors.h"

#include <algorithm>
#include <string>

int zwWritePropertyBoolean(zf_hid_t group, const char *name, int count, const unsigned char *flags,
                           int compression) {
    const std::vector<int> values(flags, flags + std::max(count, 0));
    return zwCheckResult(zfWritePropertyInt(group, name, count, values.data(), compression), group);
}

int zwReadPropertyBoolean(zf_hid_t group, const char *name, int count, unsigned char *flags) {
    std::vector<int> values(static_cast<size_t>(std::max(count, 0)));
    const int status = zwCheckResult(zfReadPropertyInt(group, name, count, values.data()), group);
    std::transform(values.begin(), values.end(), flags, [](int v) { return v != 0 ? 1 : 0; });
    return status;
}

int zwReadPropertyBoolean(zf_hid_t group, const char *name, std::vector<char> &flags) {
    int count = 0;
    zwCheckResult(zfGetPropertyCount(group, name, &count), group);
    flags.assign(static_cast<size_t>(std::max(count, 0)), 0);
    zwReadPropertyBoolean(group, name, count, reinterpret_cast<unsigned char *>(flags.data()));
    return 1;
}

namespace {

// Cuts a rank-1 dataset to length, so no bytes of a longer earlier content
// stay behind the new ones.
int zwiCutToLength(hid_t group, const char *name, hsize_t length) {
    ZftHandle dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    ZftHandle space = ZftSpace(dataset.Valid() ? H5Dget_space(dataset.Get()) : -1);
    hsize_t current = 0;
    if (!space.Valid() || H5Sget_simple_extent_dims(space.Get(), &current, nullptr) != 1)
        return ZF_ERR_DATASET;
    if (current == length)
        return 0;
    return H5Dset_extent(dataset.Get(), &length) < 0 ? ZF_ERR_DATASET : 0;
}

bool zwiDatasetExists(hid_t group, const char *name) {
    ZftSilence silence;
    return H5Lexists(group, name, H5P_DEFAULT) > 0;
}

// Creates (unless it exists) a rank-1 byte dataset of maximum length n and the
// given chunk, fills it with the bytes and cuts it to n.
void zwiWriteByteDataset(hid_t group, const char *name, hsize_t n, hsize_t chunk,
                         const unsigned char *bytes, int compression) {
    if (!zwiDatasetExists(group, name)) {
        ZftCreateParams params;
        zftInitCreateParams(params, 1, true, compression);
        zftSetCreateDim(params, 0, 1, n, chunk);
        ZftHandle space = ZftSpace(zftCreateParamsSpace(params));
        if (!space.Valid())
            zwiReportErrors(-1);
        ZftHandle plist = ZftPlist(zftCreateParamsPlist(params));
        ZftDataset(H5Dcreate2(group, name, H5T_NATIVE_UCHAR, space.Get(), H5P_DEFAULT, plist.Get(),
                              H5P_DEFAULT));
    }
    zwCheckResult(zwiWriteHyperslab(group, name, 0, n, bytes), group);
    zwCheckResult(zwiCutToLength(group, name, n), group);
}

int zwiWritePackedFlags(hid_t group, const char *name, const std::vector<bool> &flags,
                        int compression) {
    const size_t n = flags.size();
    if (n == 0)
        return 1;
    std::vector<unsigned char> bytes((n + 7) / 8, 0);
    for (size_t i = 0; i < n; ++i)
        if (flags[i])
            bytes[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
    zwiWriteByteDataset(group, name, bytes.size(), bytes.size(), bytes.data(), compression);
    ZftHandle dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    if (!dataset.Valid())
        zwiThrowFileError(group);
    const int count = static_cast<int>(n);
    return zwCheckResult(zftWriteIntAttribute(dataset.Get(), "Num bools", 1, &count), group);
}

} // namespace

int zwWritePropertyBoolVector(zf_hid_t group, const char *name, const std::vector<bool> &flags,
                              int compression) {
    return zwiWritePackedFlags(group, name, flags, compression);
}

int zwWritePropertyBoolArray(zf_hid_t group, const char *name, const std::vector<char> &flags,
                             int compression) {
    std::vector<bool> packed;
    for (char flag : flags)
        packed.push_back(flag != 0);
    return zwiWritePackedFlags(group, name, packed, compression);
}

int zwReadPropertyBool(zf_hid_t group, const char *name, std::vector<bool> &flags) {
    int byteCount = 0;
    if (zfGetPropertyCount(group, name, &byteCount) < 0 || byteCount < 0)
        return -1;
    std::vector<unsigned char> bytes(static_cast<size_t>(byteCount), 0);
    int n = 0;
    {
        ZftHandle dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
        if (!dataset.Valid() || zftReadIntAttribute(dataset.Get(), "Num bools", 1, &n) < 0 || n < 0)
            return -1;
    }
    flags.assign(static_cast<size_t>(n), false);
    if (zwiReadByteRange(group, name, 0, bytes.size(), bytes.data()) < 0)
        return -1;
    for (size_t i = 0; i < flags.size() && i / 8 < bytes.size(); ++i)
        flags[i] = (bytes[i / 8] >> (i % 8)) & 1;
    return 1;
}

int zwReadPropertyBoolSingle(zf_hid_t group, const char *name, bool &flag) {
    std::vector<bool> flags;
    if (zwReadPropertyBool(group, name, flags) < 0 || flags.empty())
        zwiThrowFileError(group);
    flag = flags.front();
    return 1;
}

int zwReadPropertyBoolArray(zf_hid_t group, const char *name, std::vector<char> &flags) {
    if (!zwiDatasetExists(group, name))
        return -1;
    std::vector<bool> read;
    const int status = zwReadPropertyBool(group, name, read);
    flags.assign(read.begin(), read.end());
    return status;
}

int zwiBoolStorageType(zf_hid_t group, const char *name) {
    ZftHandle dataset;
    {
        ZftSilence silence;
        dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    }
    if (!dataset.Valid())
        return -1;
    const bool packed = H5Aexists(dataset.Get(), "Num bools") > 0;
    dataset.Close();
    if (packed)
        return 1;
    bool exists = false;
    int type = 0;
    zfPropertyExists(group, name, &exists);
    return exists && zfGetPropertyType(group, name, &type) >= 0 && type == ZF_PROPTYPE_INT ? 2 : 0;
}

int zwWritePropertyByteArray(zf_hid_t group, const char *name, int n, const unsigned char *bytes,
                             int compression) {
    const auto length = static_cast<hsize_t>(std::max(n, 0));
    if (length == 0) {
        // An empty array has no chunk: it is a plain empty dataset.
        if (zwiDatasetExists(group, name))
            return zwCheckResult(zwiCutToLength(group, name, 0), group);
        ZftCreateParams params;
        zftInitCreateParams(params, 1, false, -1);
        zftSetCreateDim(params, 0, 0, 0, 0);
        hid_t dataset = -1;
        zwCheckResult(zftCreateDataset(group, name, params, H5T_NATIVE_UCHAR, &dataset), group);
        return H5Dclose(dataset);
    }
    const hsize_t chunk = std::min<hsize_t>({std::max<hsize_t>(length / 100, 10), 1000, length});
    zwiWriteByteDataset(group, name, length, chunk, bytes, compression);
    return 0;
}

int zwReadPropertyByteVector(zf_hid_t group, const char *name, std::vector<unsigned char> &bytes) {
    int count = 0;
    if (zfGetPropertyCount(group, name, &count) < 0 || count < 0)
        return -1;
    bytes.assign(static_cast<size_t>(count), 0);
    return zwiReadByteRange(group, name, 0, bytes.size(), bytes.data()) < 0 ? -1 : 1;
}

namespace {

bool zwiIsByteType(hid_t type) {
    return H5Tget_class(type) == H5T_INTEGER && H5Tget_size(type) == 1;
}

} // namespace

int zwiReadByteRange(zf_hid_t group, const char *name, zf_hsize_t start, zf_hsize_t count,
                     unsigned char *bytes) {
    ZftHandle dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return ZF_ERR_DATASET;
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    if (!type.Valid())
        return static_cast<int>(type.Get());
    if (!zwiIsByteType(type.Get()))
        return ZF_ERR_DATASET;
    ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
    if (!space.Valid() || H5Sis_simple(space.Get()) <= 0 ||
        H5Sget_simple_extent_ndims(space.Get()) != 1)
        return ZF_ERR_DATASET;
    herr_t status;
    {
        ZftSilence silence;
        status = H5Sselect_hyperslab(space.Get(), H5S_SELECT_SET, &start, nullptr, &count, nullptr);
    }
    if (status < 0)
        return status;
    if (H5Sselect_valid(space.Get()) <= 0)
        return ZF_ERR_SIZE;
    ZftHandle memory = ZftSpace(H5Screate_simple(1, &count, nullptr));
    if (!memory.Valid())
        return static_cast<int>(memory.Get());
    return H5Dread(dataset.Get(), H5T_NATIVE_UCHAR, memory.Get(), space.Get(), H5P_DEFAULT, bytes);
}

namespace {

// A failed step of a block writer raises its text; the writer catches it.
void zwiStep(bool ok, const std::string &text) {
    if (!ok)
        throw zyl::ZYOtherError(text.c_str());
}

} // namespace

int zwiWriteHyperslab(zf_hid_t group, const char *name, zf_hsize_t start, zf_hsize_t count,
                      const unsigned char *bytes) {
    try {
        ZftHandle dataset;
        {
            ZftSilence silence;
            dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
        }
        zwiStep(dataset.Valid(), std::string("Unable to find dataset \"") + name + "\".");
        ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
        zwiStep(space.Valid(), "Unable to open dataspace.");
        zwiStep(H5Sis_simple(space.Get()) > 0, "Dataspace is not simple.");
        ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
        zwiStep(type.Valid(), "Unable to get datatype.");
        zwiStep(zwiIsByteType(type.Get()), "Invalid datatype.");
        int rank = 0;
        std::vector<zf_hsize_t> extents, maximum;
        zwiStep(zftGetSimpleDataspaceInfo(space.Get(), &rank, extents, maximum) >= 0,
                "Unable to get dataspace info.");
        zwiStep(rank == 1, "Invalid dimensions.");
        const hsize_t end = start + count;
        if (extents[0] < end) {
            zwiStep(maximum[0] >= end, "Invalid max dimensions.");
            zwiStep(H5Dset_extent(dataset.Get(), &end) >= 0, "Invalid max dimensions.");
        }
        space = ZftSpace(H5Dget_space(dataset.Get()));
        zwiStep(space.Valid(), "Unable to get filespace.");
        ZftHandle memory = ZftSpace(H5Screate_simple(1, &count, nullptr));
        zwiStep(memory.Valid(), "Unable to create memspace.");
        zwiStep(
            H5Sselect_hyperslab(space.Get(), H5S_SELECT_SET, &start, nullptr, &count, nullptr) >= 0,
            "Unable to select hyperslab.");
        const herr_t status = H5Dwrite(dataset.Get(), H5T_NATIVE_UCHAR, memory.Get(), space.Get(),
                                       H5P_DEFAULT, bytes);
        zwiStep(status >= 0, "Unable to write hyperslab.");
        return status;
    } catch (const zyl::ZYOtherError &) {
        return ZF_ERR_DATASET;
    }
}

zf_hid_t zwiCreateExtendableDataset(zf_hid_t group, const char *name, zf_hid_t type, int *chunk,
                                    int rank, const zf_hsize_t *maximum, int deflate,
                                    bool zeroFill) {
    ZftCreateParams params;
    zftInitCreateParams(params, rank, true, deflate);
    for (int i = 0; i < rank; ++i) {
        const zf_hsize_t limit = maximum ? maximum[i] : ZF_UNLIMITED;
        if (static_cast<zf_hsize_t>(chunk[i]) > limit)
            chunk[i] = static_cast<int>(limit);
        zftSetCreateDim(params, i, 1, limit, static_cast<zf_hsize_t>(chunk[i]));
    }
    const long double zero = 0;
    const hid_t fillTypes[] = {H5T_NATIVE_SCHAR, H5T_NATIVE_UCHAR, H5T_NATIVE_INT, H5T_NATIVE_FLOAT,
                               H5T_NATIVE_DOUBLE};
    if (zeroFill && std::any_of(std::begin(fillTypes), std::end(fillTypes),
                                [type](hid_t fill) { return H5Tequal(fill, type) > 0; }))
        zftSetCreateFill(params, type, &zero);
    ZftHandle space = ZftSpace(zftCreateParamsSpace(params));
    if (!space.Valid()) {
        zwiReportErrors(-1);
        return space.Get();
    }
    ZftHandle plist = ZftPlist(zftCreateParamsPlist(params));
    const hid_t dataset =
        H5Dcreate2(group, name, type, space.Get(), H5P_DEFAULT, plist.Get(), H5P_DEFAULT);
    if (dataset >= 0)
        H5Dclose(dataset);
    return dataset;
}

int zwWriteDoubleBlock3D(zf_hid_t group, const char *name, int start0, int count0, int start1,
                         int count1, int start2, int count2, const double *values) {
    // The status of a failed extension, selection or write is returned.
    herr_t status = ZF_ERR_DATASET;
    try {
        ZftHandle dataset;
        {
            ZftSilence silence;
            dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
        }
        zwiStep(dataset.Valid(), std::string("Unable to get dataset \"") + name + "\".");
        ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
        zwiStep(space.Valid(), "Unable to get data space.");
        zwiStep(H5Sis_simple(space.Get()) > 0, "Data space is not simple.");
        zwiStep(H5Sget_simple_extent_ndims(space.Get()) == 3, "Rank is not 3.");
        ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
        zwiStep(type.Valid(), "Unable to get type.");
        zwiStep(H5Tget_class(type.Get()) == H5T_FLOAT, "Wrong type.");
        const hsize_t start[3] = {static_cast<hsize_t>(start0), static_cast<hsize_t>(start1),
                                  static_cast<hsize_t>(start2)};
        const hsize_t count[3] = {static_cast<hsize_t>(count0), static_cast<hsize_t>(count1),
                                  static_cast<hsize_t>(count2)};
        hsize_t current[3] = {};
        H5Sget_simple_extent_dims(space.Get(), current, nullptr);
        const hsize_t size[3] = {std::max(current[0], start[0] + count[0]),
                                 std::max(current[1], start[1] + count[1]),
                                 std::max(current[2], start[2] + count[2])};
        status = H5Dset_extent(dataset.Get(), size);
        zwiStep(status >= 0, "Unable to extend.");
        space = ZftSpace(H5Dget_space(dataset.Get()));
        zwiStep(space.Valid(), "Unable to get filespace.");
        ZftHandle memory = ZftSpace(H5Screate_simple(3, count, nullptr));
        zwiStep(memory.Valid(), "Unable to create memory space.");
        status = H5Sselect_hyperslab(space.Get(), H5S_SELECT_SET, start, nullptr, count, nullptr);
        zwiStep(status >= 0, "Unable to select hyperslab.");
        status = H5Dwrite(dataset.Get(), H5T_NATIVE_DOUBLE, memory.Get(), space.Get(), H5P_DEFAULT,
                          values);
        zwiStep(status >= 0, "Unable to write data.");
        return status;
    } catch (const zyl::ZYOtherError &) {
        return status < 0 ? status : ZF_ERR_DATASET;
    }
}
