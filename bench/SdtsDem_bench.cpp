// Reading an SDTS DEM transfer of 600 x 600 cells: our ISO 8211 reader walks
// every subfield of every module, asking each subfield's label and format
// as the elevation import does, and keeps the elevations as doubles; the
// peer is GDAL's SDTS driver opening the transfer and reading the band into
// doubles.
#include "Shared1/iso8211/iso8211.h"
#include "support/BenchSize.h"
#include "support/SdtsDemWriter.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

const int kSize = static_cast<int>(yvd_bench::BenchSize(600));

struct Transfer {
    yvd_test::ScratchFolder folder;
    std::string catalogue;
    double sum = 0;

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

void Check(const char *a_who, double a_sum) {
    if (a_sum != Generated().sum) {
        std::fprintf(stderr, "%s read a sum of %.0f instead of %.0f\n", a_who, a_sum,
                     Generated().sum);
        std::abort();
    }
}

// Walks one module; the elevations of its CVLS fields go to a_elevations.
bool ReadModule(const std::string &a_path, std::span<char> a_descriptive,
                std::vector<double> &a_elevations) {
    int level = 0;
    char ice[2], ccs[4];
    FILE *fp = nullptr;
    int status = 0;
    bool ok = ddfOpen(a_path.c_str(), 'r', level, ice, ccs, fp) == 1 &&
              ddfReadDescriptive(fp, a_descriptive, status) == 1;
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

double ReadYvd(const Transfer &a_transfer) {
    std::vector<double> elevations;
    elevations.reserve(kSize * kSize);
    std::vector<char> descriptive(100000);
    for (const char *module : {"CATD", "IREF", "XREF", "LDEF", "RSDF", "DDSH", "CEL0"})
        if (!ReadModule(
                (a_transfer.folder.Path() / ("DEM" + std::string(module) + ".DDF")).string(),
                descriptive, elevations))
            return -1;
    double sum = 0;
    for (double elevation : elevations)
        sum += elevation;
    return sum;
}

void Yvd(benchmark::State &a_state) {
    const Transfer &transfer = Generated();
    double sum = 0;
    for (auto _ : a_state) {
        const double read = ReadYvd(transfer);
        benchmark::DoNotOptimize(read);
        sum = read;
    }
    Check("yvd", sum);
}

double ReadGdal(const Transfer &a_transfer) {
    const char *const drivers[] = {"SDTS", nullptr};
    GDALDatasetH dataset =
        GDALOpenEx(a_transfer.catalogue.c_str(), GDAL_OF_RASTER, drivers, nullptr, nullptr);
    if (dataset == nullptr)
        return -1;
    std::vector<double> elevations(kSize * kSize);
    const CPLErr read = GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Read, 0, 0, kSize, kSize,
                                     elevations.data(), kSize, kSize, GDT_Float64, 0, 0);
    GDALClose(dataset);
    if (read != CE_None)
        return -1;
    double sum = 0;
    for (double elevation : elevations)
        sum += elevation;
    return sum;
}

void Gdal(benchmark::State &a_state) {
    GDALAllRegister();
    const Transfer &transfer = Generated();
    double sum = 0;
    for (auto _ : a_state) {
        const double read = ReadGdal(transfer);
        benchmark::DoNotOptimize(read);
        sum = read;
    }
    Check("GDAL", sum);
}

} // namespace

BENCHMARK(Yvd)->Name("SdtsDem/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Gdal)->Name("SdtsDem/peer")->Unit(benchmark::kMillisecond);
