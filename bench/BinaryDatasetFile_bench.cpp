// Writing and reading 100 time steps of a million values through the binary
// dataset file, against plain stdio writing and reading the same bytes and
// against HDF5 chunked datasets (one chunk per step) at deflate levels 0 and
// 1. Our reader opens the file, reads its header and a step, and closes it
// again for every step, as a dataset does whenever it needs a step.
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "support/BenchSize.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>
#include <hdf5.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kSteps = 100;
const auto kValues = static_cast<int>(yvd_bench::BenchSize(1000000));

struct Steps {
    yvd_test::ScratchFolder folder;
    std::vector<std::vector<float>> values;
    double sum = 0;

    Steps() : values(kSteps, std::vector<float>(static_cast<std::size_t>(kValues))) {
        for (int step = 0; step < kSteps; ++step)
            for (int i = 0; i < kValues; ++i) {
                values[step][i] = static_cast<float>(100 * std::sin(i * 0.001) + step);
                sum += values[step][i];
            }
    }
    std::string Path(const char *name) const { return (folder.Path() / name).string(); }
};

// The data, after one unmeasured write of the same size: the first write of a
// run would otherwise also pay for the page cache growing.
const Steps &Generated() {
    static const Steps steps;
    static const bool warmed = [] {
        const std::string path = steps.Path("warm.raw");
        std::FILE *file = std::fopen(path.c_str(), "wb");
        for (const std::vector<float> &step : steps.values)
            std::fwrite(step.data(), 4, step.size(), file);
        std::fclose(file);
        std::remove(path.c_str());
        return true;
    }();
    (void)warmed;
    return steps;
}

void CheckSum(const char *who, double sum) {
    if (std::fabs(sum - Generated().sum) > 1e-6 * std::fabs(Generated().sum) + 1) {
        std::fprintf(stderr, "%s read a sum of %f instead of %f\n", who, sum, Generated().sum);
        std::abort();
    }
}

// Writes the dataset file; the offsets of its steps.
std::vector<std::int64_t> WriteDataset(const std::string &path) {
    std::vector<std::int64_t> offsets;
    std::FILE *file = fnInitializeBinaryFile(3000, 1, path);
    if (!file)
        std::abort();
    fnWriteDataSetInfoToBinaryFile(kValues, kValues, 1, "depth", file);
    for (int step = 0; step < kSteps; ++step)
        offsets.push_back(fnWriteScalarTimeStepToBinaryFile(
            kValues, kValues, nullptr, Generated().values[step].data(), step * 60.0, file));
    std::fclose(file);
    gnReportNoSpaceLeft(nullptr);
    return offsets;
}

// The same bytes through plain stdio.
void WriteRaw(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    const std::int32_t header[] = {3000, 100, 1,   110,     4,   120,     1,  130,
                                   160,  1,   170, kValues, 180, kValues, 190};
    char name[40] = "depth";
    std::fwrite(header, 4, std::size(header), file);
    std::fwrite(name, 1, 40, file);
    for (int step = 0; step < kSteps; ++step) {
        const std::int32_t card = 200;
        const unsigned char active = 0;
        const float time = static_cast<float>(step * 60.0);
        std::fwrite(&card, 4, 1, file);
        std::fwrite(&active, 1, 1, file);
        std::fwrite(&time, 4, 1, file);
        std::fwrite(Generated().values[step].data(), 4, static_cast<std::size_t>(kValues), file);
    }
    std::fclose(file);
}

void WriteHdf5(const std::string &path, int deflate) {
    const hid_t file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    const hsize_t dims[2] = {kSteps, static_cast<hsize_t>(kValues)};
    const hsize_t chunk[2] = {1, static_cast<hsize_t>(kValues)};
    const hid_t space = H5Screate_simple(2, dims, nullptr);
    const hid_t properties = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(properties, 2, chunk);
    H5Pset_deflate(properties, static_cast<unsigned>(deflate));
    const hid_t dataset =
        H5Dcreate2(file, "values", H5T_NATIVE_FLOAT, space, H5P_DEFAULT, properties, H5P_DEFAULT);
    const hid_t row = H5Screate_simple(2, chunk, nullptr);
    for (int step = 0; step < kSteps; ++step) {
        const hsize_t start[2] = {static_cast<hsize_t>(step), 0};
        H5Sselect_hyperslab(space, H5S_SELECT_SET, start, nullptr, chunk, nullptr);
        H5Dwrite(dataset, H5T_NATIVE_FLOAT, row, space, H5P_DEFAULT,
                 Generated().values[step].data());
    }
    H5Sclose(row);
    H5Dclose(dataset);
    H5Pclose(properties);
    H5Sclose(space);
    H5Fclose(file);
}

double ReadDataset(const std::string &path, const std::vector<std::int64_t> &offsets) {
    double sum = 0;
    for (const std::int64_t offset : offsets) {
        std::unique_ptr<unsigned char[]> flags;
        const std::unique_ptr<float[]> values =
            fnGetScalarDataFromBinaryFile(path, offset, kValues, kValues, &flags);
        for (int i = 0; i < kValues; ++i)
            sum += values[i];
    }
    return sum;
}

double ReadRaw(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "rb");
    std::fseek(file, 100, SEEK_SET);
    double sum = 0;
    for (int step = 0; step < kSteps; ++step) {
        char prefix[9];
        std::unique_ptr<float[]> values(new float[static_cast<std::size_t>(kValues)]);
        if (std::fread(prefix, 1, 9, file) != 9 ||
            std::fread(values.get(), 4, static_cast<std::size_t>(kValues), file) !=
                static_cast<std::size_t>(kValues))
            std::abort();
        for (int i = 0; i < kValues; ++i)
            sum += values[i];
    }
    std::fclose(file);
    return sum;
}

double ReadHdf5(const std::string &path) {
    const hid_t file = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
    const hid_t dataset = H5Dopen2(file, "values", H5P_DEFAULT);
    const hid_t space = H5Dget_space(dataset);
    const hsize_t chunk[2] = {1, static_cast<hsize_t>(kValues)};
    const hid_t row = H5Screate_simple(2, chunk, nullptr);
    double sum = 0;
    for (int step = 0; step < kSteps; ++step) {
        std::unique_ptr<float[]> values(new float[static_cast<std::size_t>(kValues)]);
        const hsize_t start[2] = {static_cast<hsize_t>(step), 0};
        H5Sselect_hyperslab(space, H5S_SELECT_SET, start, nullptr, chunk, nullptr);
        H5Dread(dataset, H5T_NATIVE_FLOAT, row, space, H5P_DEFAULT, values.get());
        for (int i = 0; i < kValues; ++i)
            sum += values[i];
    }
    H5Sclose(row);
    H5Sclose(space);
    H5Dclose(dataset);
    H5Fclose(file);
    return sum;
}

// Every write makes a new file: rewriting one in place would time the file
// system's flush of the old contents too.
template <class Write>
void TimeNewFileWrites(benchmark::State &state, const char *name, Write write) {
    const std::string path = Generated().Path(name);
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(path.c_str());
        state.ResumeTiming();
        write(path);
    }
    std::remove(path.c_str());
}

void WriteYvd(benchmark::State &state) {
    TimeNewFileWrites(state, "w.scl", [](const std::string &path) {
        benchmark::DoNotOptimize(WriteDataset(path));
    });
}

void WritePeerStdio(benchmark::State &state) { TimeNewFileWrites(state, "w.raw", WriteRaw); }

void WritePeerHdf5(benchmark::State &state) {
    const int deflate = static_cast<int>(state.range(0));
    TimeNewFileWrites(state, "w.h5",
                      [deflate](const std::string &path) { WriteHdf5(path, deflate); });
}

void ReadYvd(benchmark::State &state) {
    const std::string path = Generated().Path("r.scl");
    const std::vector<std::int64_t> offsets = WriteDataset(path);
    for (auto _ : state)
        CheckSum("the dataset reader", ReadDataset(path, offsets));
}

void ReadPeerStdio(benchmark::State &state) {
    const std::string path = Generated().Path("r.raw");
    WriteRaw(path);
    for (auto _ : state)
        CheckSum("stdio", ReadRaw(path));
}

void ReadPeerHdf5(benchmark::State &state) {
    const std::string path = Generated().Path("r.h5");
    WriteHdf5(path, static_cast<int>(state.range(0)));
    for (auto _ : state)
        CheckSum("HDF5", ReadHdf5(path));
}

} // namespace

BENCHMARK(WriteYvd)->Name("write_vs_stdio/yvd")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WritePeerStdio)
    ->Name("write_vs_stdio/peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WriteYvd)
    ->Name("write_vs_hdf5_deflate0/yvd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WritePeerHdf5)
    ->Name("write_vs_hdf5_deflate0/peer")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WriteYvd)
    ->Name("write_vs_hdf5_deflate1/yvd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WritePeerHdf5)
    ->Name("write_vs_hdf5_deflate1/peer")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ReadYvd)->Name("read_vs_stdio/yvd")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadPeerStdio)->Name("read_vs_stdio/peer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadYvd)->Name("read_vs_hdf5_deflate0/yvd")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadPeerHdf5)
    ->Name("read_vs_hdf5_deflate0/peer")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ReadYvd)->Name("read_vs_hdf5_deflate1/yvd")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadPeerHdf5)
    ->Name("read_vs_hdf5_deflate1/peer")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
