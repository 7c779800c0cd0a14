// Scalar dataset time steps of 1e6 values x 100 steps written one step at a
// time through the model data file library and read back step by step,
// against HDF5's C interface doing the same extensions, hyperslab writes and
// reads on the same layout and chunks, uncompressed and at deflate level 1.
#include "support/BenchSize.h"
#include "zydf/ZfDatasets.h"
#include "zydf/ZfFile.h"

#include <benchmark/benchmark.h>
#include <hdf5.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct ZfBenchData {
    ZfBenchData() {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/yvd-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the files");
        folder = pattern;
        values.resize(yvd_bench::BenchSize(1000000));
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<float>(i % 977) * 0.25f;
    }
    ~ZfBenchData() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string Path(const std::string &name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    std::vector<float> values;
    const int steps = std::getenv("YVD_BENCH_SMOKE") ? 3 : 100;
};

ZfBenchData &zfBenchData() {
    static ZfBenchData data;
    return data;
}

void ZfWriteYvd(const std::string &path, int compression) {
    const ZfBenchData &data = zfBenchData();
    zf_hid_t file = -1, group = -1;
    zfCreateFile(path.c_str(), &file, true);
    zfCreateScalarDatasetGroup(file, "Depth", "m", "s", compression, &group);
    const int n = static_cast<int>(data.values.size());
    for (int step = 0; step < data.steps; ++step)
        if (zfWriteScalarTimestep(group, step, n, data.values.data(), 0, 244) < 0)
            throw std::runtime_error("step not written");
    H5Gclose(group);
    if (zfCloseFile(file) < 0)
        throw std::runtime_error("file not saved");
}

// The same layout through HDF5 directly: "Times", "Mins" and "Maxs" in chunks
// of 10, "Values" in rows, each grown by one entry or row per step.
hid_t ZfPeerSeries(hid_t group, const char *name, hid_t type, hid_t plistBase, int compression) {
    const hsize_t one = 1, unlimited = H5S_UNLIMITED, chunk = 10;
    const hid_t space = H5Screate_simple(1, &one, &unlimited);
    const hid_t plist = H5Pcopy(plistBase);
    H5Pset_chunk(plist, 1, &chunk);
    if (compression >= 0)
        H5Pset_deflate(plist, static_cast<unsigned>(compression));
    const hid_t dataset = H5Dcreate2(group, name, type, space, H5P_DEFAULT, plist, H5P_DEFAULT);
    H5Pclose(plist);
    H5Sclose(space);
    return dataset;
}

void ZfPeerAppend(hid_t dataset, int rank, hsize_t row, hsize_t width, hid_t memoryType,
                  const void *values) {
    const hsize_t size[2] = {row + 1, width};
    H5Dset_extent(dataset, size);
    const hid_t space = H5Dget_space(dataset);
    const hsize_t start[2] = {row, 0}, count[2] = {1, width};
    H5Sselect_hyperslab(space, H5S_SELECT_SET, start, nullptr, count, nullptr);
    const hid_t memory = H5Screate_simple(rank, count, nullptr);
    H5Dwrite(dataset, memoryType, memory, space, H5P_DEFAULT, values);
    H5Sclose(memory);
    H5Sclose(space);
}

void ZfWritePeer(const std::string &path, int compression) {
    const ZfBenchData &data = zfBenchData();
    const hid_t file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    const hid_t group = H5Gcreate2(file, "Depth", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    const hid_t base = H5Pcreate(H5P_DATASET_CREATE);
    const hid_t times = ZfPeerSeries(group, "Times", H5T_IEEE_F64LE, base, compression);
    const hid_t mins = ZfPeerSeries(group, "Mins", H5T_IEEE_F32LE, base, compression);
    const hid_t maxs = ZfPeerSeries(group, "Maxs", H5T_IEEE_F32LE, base, compression);
    const hsize_t n = data.values.size();
    const hsize_t dims[2] = {1, n}, maxDims[2] = {H5S_UNLIMITED, n};
    const hid_t space = H5Screate_simple(2, dims, maxDims);
    const hid_t plist = H5Pcopy(base);
    H5Pset_chunk(plist, 2, dims);
    if (compression >= 0)
        H5Pset_deflate(plist, static_cast<unsigned>(compression));
    const hid_t values =
        H5Dcreate2(group, "Values", H5T_IEEE_F32LE, space, H5P_DEFAULT, plist, H5P_DEFAULT);
    for (int step = 0; step < data.steps; ++step) {
        const double time = step;
        const float low = 0, high = 244;
        ZfPeerAppend(times, 1, static_cast<hsize_t>(step), 1, H5T_NATIVE_DOUBLE, &time);
        ZfPeerAppend(values, 2, static_cast<hsize_t>(step), n, H5T_NATIVE_FLOAT,
                     data.values.data());
        ZfPeerAppend(mins, 1, static_cast<hsize_t>(step), 1, H5T_NATIVE_FLOAT, &low);
        ZfPeerAppend(maxs, 1, static_cast<hsize_t>(step), 1, H5T_NATIVE_FLOAT, &high);
    }
    for (hid_t dataset : {times, mins, maxs, values})
        H5Dclose(dataset);
    H5Pclose(plist);
    H5Pclose(base);
    H5Sclose(space);
    H5Gclose(group);
    H5Fclose(file);
}

void ZfBenchWrite(benchmark::State &state, bool peer, int compression) {
    const std::string path = zfBenchData().Path(peer ? "peer.h5" : "yvd.h5");
    for (auto _ : state)
        peer ? ZfWritePeer(path, compression) : ZfWriteYvd(path, compression);
}

void ZfBenchRead(benchmark::State &state, bool peer, int compression) {
    ZfBenchData &data = zfBenchData();
    const std::string path = data.Path("read" + std::to_string(compression) + ".h5");
    if (!std::filesystem::exists(path))
        ZfWriteYvd(path, compression);
    std::vector<float> row(data.values.size());
    const int n = static_cast<int>(row.size());
    for (auto _ : state) {
        zf_hid_t file = -1;
        if (peer)
            file = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
        else
            zfOpenFile(path.c_str(), &file, true);
        const hid_t group = H5Gopen2(file, "Depth", H5P_DEFAULT);
        const hid_t values = peer ? H5Dopen2(group, "Values", H5P_DEFAULT) : -1;
        for (int step = 1; step <= data.steps; ++step) {
            if (!peer) {
                if (zfReadScalarValuesTimestep(group, step, n, row.data()) < 0)
                    throw std::runtime_error("step not read");
                continue;
            }
            const hid_t space = H5Dget_space(values);
            const hsize_t start[2] = {static_cast<hsize_t>(step - 1), 0};
            const hsize_t count[2] = {1, row.size()};
            H5Sselect_hyperslab(space, H5S_SELECT_SET, start, nullptr, count, nullptr);
            const hid_t memory = H5Screate_simple(2, count, nullptr);
            H5Dread(values, H5T_NATIVE_FLOAT, memory, space, H5P_DEFAULT, row.data());
            H5Sclose(memory);
            H5Sclose(space);
        }
        if (peer)
            H5Dclose(values);
        H5Gclose(group);
        peer ? H5Fclose(file) : zfCloseFile(file);
        benchmark::DoNotOptimize(row.data());
    }
}

} // namespace

BENCHMARK_CAPTURE(ZfBenchWrite, write_uncompressed_yvd, false, -1)
    ->Name("timesteps_write_uncompressed/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZfBenchWrite, write_uncompressed_peer, true, -1)
    ->Name("timesteps_write_uncompressed/peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZfBenchWrite, write_deflate1_yvd, false, 1)
    ->Name("timesteps_write_deflate1/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZfBenchWrite, write_deflate1_peer, true, 1)
    ->Name("timesteps_write_deflate1/peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZfBenchRead, read_uncompressed_yvd, false, -1)
    ->Name("timesteps_read_uncompressed/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZfBenchRead, read_uncompressed_peer, true, -1)
    ->Name("timesteps_read_uncompressed/peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZfBenchRead, read_deflate1_yvd, false, 1)
    ->Name("timesteps_read_deflate1/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZfBenchRead, read_deflate1_peer, true, 1)
    ->Name("timesteps_read_deflate1/peer")
    ->Unit(benchmark::kMillisecond);
