// Importing a generated 10000 x 10000 DEM through the header and cell stages
// of the DEM import, against GDAL reading the same file into memory as
// Float32: once as an Arc ASCII grid (GDAL's AAIGrid driver) and once as a
// GridFloat (GDAL's EHdr driver).
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/EDemIo.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The grid written once in both forms, in a private folder removed at exit.
class DemBenchFiles {
  public:
    DemBenchFiles() : m_size(static_cast<int>(yvd_bench::BenchSize(10000))) {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/yvd-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the grids");
        m_folder = pattern;
        Write();
    }
    ~DemBenchFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    int Size() const { return m_size; }
    std::string Folder() const { return m_folder.string(); }
    std::string Path(const char *a_name) const { return (m_folder / a_name).string(); }

  private:
    void Write() {
        const std::string header = "ncols " + std::to_string(m_size) + "\nnrows " +
                                   std::to_string(m_size) +
                                   "\nxllcorner 300000\nyllcorner 4000000\ncellsize 10\n"
                                   "NODATA_value -9999\n";
        FILE *text = std::fopen(Path("grid.asc").c_str(), "w");
        FILE *binary = std::fopen(Path("grid.flt").c_str(), "wb");
        FILE *binaryHeader = std::fopen(Path("grid.hdr").c_str(), "w");
        if (!text || !binary || !binaryHeader)
            throw std::runtime_error("cannot write the grids");
        std::fputs(header.c_str(), text);
        std::fputs((header + "byteorder LSBFIRST\n").c_str(), binaryHeader);
        std::string line;
        std::vector<float> row(static_cast<std::size_t>(m_size));
        char number[32];
        unsigned seed = 12345;
        for (int r = 0; r < m_size; ++r) {
            line.clear();
            for (int c = 0; c < m_size; ++c) {
                seed = seed * 214013u + 2531011u;
                const int draw = static_cast<int>((seed >> 16) & 0x7FFF);
                const float value = draw % 97 == 0 ? -9999.0f : 100.0f + draw / 32.0f;
                row[static_cast<std::size_t>(c)] = value;
                line.append(number, std::to_chars(number, number + sizeof number, value).ptr);
                line.push_back(c + 1 < m_size ? ' ' : '\n');
            }
            std::fwrite(line.data(), 1, line.size(), text);
            std::fwrite(row.data(), sizeof(float), row.size(), binary);
        }
        std::fclose(text);
        std::fclose(binary);
        std::fclose(binaryHeader);
    }

    int m_size;
    std::filesystem::path m_folder;
};

const DemBenchFiles &Files() {
    static DemBenchFiles files;
    return files;
}

void ImportWithYvd(benchmark::State &a_state, std::int32_t a_kind, const char *a_name) {
    const DemBenchFiles &files = Files();
    for (auto _ : a_state) {
        dmDeleteAllDemData();
        std::vector<std::string> names{a_name};
        std::int32_t resolved = 0;
        if (EDemIo::ReadDemHeaders(a_kind, files.Folder(), names, resolved) != 1)
            throw std::runtime_error("the header was refused");
        dmImportWindow() = dmiUnionOfRasters();
        if (!EDemIo::ReadDemData(1, 0, a_kind))
            throw std::runtime_error("the cells were not read");
        benchmark::DoNotOptimize(zyl::dem::GetActiveDem());
    }
    dmDeleteAllDemData();
    a_state.SetItemsProcessed(a_state.iterations() * files.Size() * files.Size());
}

void ReadWithGdal(benchmark::State &a_state, const char *a_name) {
    GDALAllRegister();
    const DemBenchFiles &files = Files();
    for (auto _ : a_state) {
        // A new raster in memory each time, as each import makes a new DEM.
        std::vector<float> values(static_cast<std::size_t>(files.Size()) * files.Size());
        GDALDatasetH dataset = GDALOpen(files.Path(a_name).c_str(), GA_ReadOnly);
        if (!dataset ||
            GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Read, 0, 0, files.Size(), files.Size(),
                         values.data(), files.Size(), files.Size(), GDT_Float32, 0, 0) != CE_None)
            throw std::runtime_error("GDAL cannot read the grid");
        GDALClose(dataset);
        benchmark::DoNotOptimize(values.data());
    }
    a_state.SetItemsProcessed(a_state.iterations() * files.Size() * files.Size());
}

void ArcAsciiYvd(benchmark::State &a_state) { ImportWithYvd(a_state, 1, "grid.asc"); }
void ArcAsciiPeer(benchmark::State &a_state) { ReadWithGdal(a_state, "grid.asc"); }
void GridFloatYvd(benchmark::State &a_state) { ImportWithYvd(a_state, 6, "grid.flt"); }
void GridFloatPeer(benchmark::State &a_state) { ReadWithGdal(a_state, "grid.flt"); }

} // namespace

BENCHMARK(ArcAsciiYvd)->Name("DemArcAscii/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(ArcAsciiPeer)->Name("DemArcAscii/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(GridFloatYvd)->Name("DemGridFloat/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(GridFloatPeer)->Name("DemGridFloat/peer")->Unit(benchmark::kMillisecond);
