// Reading an SDTS DEM transfer of 600 x 600 cells: our ISO 8211 reader walks
// every subfield of every module, asking each subfield's label and format
// as the elevation import does, and keeps the elevations; the peer is
// GDAL's SDTS driver opening the transfer and reading the band.
#include "Shared1/iso8211/iso8211.h"
#include "support/BenchSize.h"
#include "support/SdtsDemWriter.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kSize = static_cast<int>(yvd_bench::BenchSize(600));

struct Transfer {
    yvd_test::ScratchFolder folder;
    std::string catalogue;
    long long sum = 0;

    Transfer() {
        yvd_test::SdtsDem dem;
        dem.rows = dem.columns = kSize;
        dem.left = 500015;
        dem.top = 4200015;
        for (int row = 0; row < kSize; ++row)
            for (int column = 0; column < kSize; ++column) {
                dem.elevations.push_back(
                    static_cast<int16_t>((row * 37 + column * 11) % 2500 - 300));
                sum += dem.elevations.back();
            }
        catalogue = yvd_test::WriteSdtsDem(folder.Path(), dem).string();
    }
};

const Transfer &Generated() {
    static const Transfer transfer;
    return transfer;
}

void Check(const char *a_who, long long a_sum) {
    if (a_sum != Generated().sum) {
        std::fprintf(stderr, "%s read a sum of %lld instead of %lld\n", a_who, a_sum,
                     Generated().sum);
        std::abort();
    }
}

// Walks one module; the elevations of its CVLS fields go to a_elevations.
bool ReadModule(const std::string &a_path, std::vector<int16_t> &a_elevations) {
    int level = 0;
    char ice[2], ccs[4];
    FILE *fp = nullptr;
    std::vector<char> descriptive(100000);
    int status = 0;
    bool ok = ddfOpen(a_path.c_str(), 'r', level, ice, ccs, fp) == 1 &&
              ddfReadDescriptive(fp, descriptive, status) == 1;
    char tag[16], value[4096], label[256], format[64];
    char leader;
    int length = 0;
    while (ok && status != DDF_FILE_END) {
        ok = ddfReadSubfield(fp, tag, leader, value, length, status) == 1 &&
             ddfCheckSubfield(fp, tag, label, format) == 1;
        if (ok && tag[0] == 'C' && tag[1] == 'V' && format[0] == 'B')
            a_elevations.push_back(
                static_cast<int16_t>((static_cast<unsigned char>(value[0]) << 8) |
                                     static_cast<unsigned char>(value[1])));
    }
    if (fp)
        ddfClose(&fp);
    return ok;
}

long long ReadYvd(const Transfer &a_transfer) {
    std::vector<int16_t> elevations;
    elevations.reserve(kSize * kSize);
    for (const char *module : {"CATD", "IREF", "XREF", "LDEF", "RSDF", "DDSH", "CEL0"})
        if (!ReadModule(
                (a_transfer.folder.Path() / ("DEM" + std::string(module) + ".DDF")).string(),
                elevations))
            return -1;
    long long sum = 0;
    for (int16_t elevation : elevations)
        sum += elevation;
    return sum;
}

void Yvd(benchmark::State &a_state) {
    const Transfer &transfer = Generated();
    long long sum = 0;
    for (auto _ : a_state) {
        const long long read = ReadYvd(transfer);
        benchmark::DoNotOptimize(read);
        sum = read;
    }
    Check("yvd", sum);
}

long long ReadGdal(const Transfer &a_transfer) {
    const char *const drivers[] = {"SDTS", nullptr};
    GDALDatasetH dataset =
        GDALOpenEx(a_transfer.catalogue.c_str(), GDAL_OF_RASTER, drivers, nullptr, nullptr);
    if (dataset == nullptr)
        return -1;
    std::vector<int16_t> elevations(kSize * kSize);
    const CPLErr read = GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Read, 0, 0, kSize, kSize,
                                     elevations.data(), kSize, kSize, GDT_Int16, 0, 0);
    GDALClose(dataset);
    if (read != CE_None)
        return -1;
    long long sum = 0;
    for (int16_t elevation : elevations)
        sum += elevation;
    return sum;
}

void Gdal(benchmark::State &a_state) {
    GDALAllRegister();
    const Transfer &transfer = Generated();
    long long sum = 0;
    for (auto _ : a_state) {
        const long long read = ReadGdal(transfer);
        benchmark::DoNotOptimize(read);
        sum = read;
    }
    Check("GDAL", sum);
}

} // namespace

BENCHMARK(Yvd)->Name("SdtsDem/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Gdal)->Name("SdtsDem/peer")->Unit(benchmark::kMillisecond);
