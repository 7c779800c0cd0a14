// Reading an ESRI ASCII grid of 10000 x 5000 values (about 400 MB) into
// doubles through the ASCII file reader, against GDAL's AAIGrid driver on
// the same file, made once in a private temporary folder.
#include "Shared1/dataio/EAsciiFileReader.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The generated grids, one per size, in a private folder removed at exit.
class GridFiles {
  public:
    ~GridFiles() {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }

    const std::string &Get(int columns, int rows) {
        auto &path = m_paths[{columns, rows}];
        if (path.empty())
            path = Generate(columns, rows);
        return path;
    }

  private:
    std::string Generate(int columns, int rows) {
        if (m_folder.empty()) {
            const char *base = std::getenv("TMPDIR");
            std::string pattern = std::string(base && *base ? base : "/tmp") + "/yvd-bench-XXXXXX";
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot make a folder for the grid");
            m_folder = pattern;
        }
        const std::string path =
            (m_folder / ("grid" + std::to_string(columns) + "x" + std::to_string(rows) + ".asc"))
                .string();
        FILE *f = std::fopen(path.c_str(), "w");
        if (!f)
            throw std::runtime_error("cannot write " + path);
        std::fprintf(f,
                     "ncols %d\nnrows %d\nxllcorner 1000.5\nyllcorner 2000.25\ncellsize 10\n"
                     "NODATA_value -9999\n",
                     columns, rows);
        std::string line;
        char number[32];
        unsigned seed = 12345;
        for (int r = 0; r < rows; ++r) {
            line.clear();
            for (int c = 0; c < columns; ++c) {
                seed = seed * 214013u + 2531011u;
                const int draw = static_cast<int>((seed >> 16) & 0x7FFF);
                const double value = draw % 97 == 0 ? -9999.0 : 100.0 + draw / 32.0;
                const auto end = std::to_chars(number, number + sizeof number, value,
                                               std::chars_format::fixed, 3)
                                     .ptr;
                line.append(number, end);
                line.push_back(c + 1 < columns ? ' ' : '\n');
            }
            std::fwrite(line.data(), 1, line.size(), f);
        }
        std::fclose(f);
        return path;
    }

    std::filesystem::path m_folder;
    std::map<std::pair<int, int>, std::string> m_paths;
};

GridFiles &Grids() {
    static GridFiles grids;
    return grids;
}

std::vector<double> ReadWithYvd(const std::string &path) {
    zyl::EAsciiFileReader reader;
    if (!reader.OpenStd(path))
        throw std::runtime_error("cannot open " + path);
    double header[6] = {};
    for (double &value : header) {
        std::string keyword;
        if (!reader.ReadLine() || !reader.ReadStdString(keyword) || !reader.ReadDouble(value))
            throw std::runtime_error("bad header");
    }
    const auto columns = static_cast<std::size_t>(header[0]);
    const auto rows = static_cast<std::size_t>(header[1]);
    std::vector<double> values(columns * rows);
    double *out = values.data();
    for (std::size_t r = 0; r < rows; ++r) {
        if (!reader.ReadLine())
            throw std::runtime_error("short grid");
        for (std::size_t c = 0; c < columns; ++c)
            if (!reader.ReadDouble(*out++))
                throw std::runtime_error("bad value");
    }
    return values;
}

std::vector<double> ReadWithGdal(const std::string &path) {
    GDALAllRegister();
    std::unique_ptr<GDALDataset> dataset(
        GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    if (!dataset)
        throw std::runtime_error("GDAL cannot open " + path);
    const int columns = dataset->GetRasterXSize();
    const int rows = dataset->GetRasterYSize();
    std::vector<double> values(static_cast<std::size_t>(columns) * rows);
    if (dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, columns, rows, values.data(), columns,
                                            rows, GDT_Float64, 0, 0, nullptr) != CE_None)
        throw std::runtime_error("GDAL cannot read " + path);
    return values;
}

// Columns and rows; the size stays out of the benchmark names, which pair by "/yvd" and "/peer".
std::pair<int, int> GridSize() {
    return {static_cast<int>(yvd_bench::BenchSize(10000)),
            static_cast<int>(yvd_bench::BenchSize(5000))};
}

template <std::vector<double> (*Read)(const std::string &)> void ReadGrid(benchmark::State &state) {
    const auto [columns, rows] = GridSize();
    const std::string &path = Grids().Get(columns, rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(Read(path));
    state.SetItemsProcessed(state.iterations() * columns * rows);
    state.SetLabel(std::to_string(columns) + " x " + std::to_string(rows));
}

} // namespace

BENCHMARK(ReadGrid<ReadWithYvd>)->Name("AsciiGrid/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadGrid<ReadWithGdal>)->Name("AsciiGrid/peer")->Unit(benchmark::kMillisecond);
