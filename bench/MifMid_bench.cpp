// Reading a MIF/MID pair of 100000 regions of 32 vertices each, with pen and
// brush clauses and three columns (text, integer, floating): our reader into
// a receiver that sums every coordinate and value, against OGR's MapInfo
// driver reading every point and field of the same pair, made once in a
// private temporary folder.
#include "Shared1/mifmid/MifMidReader.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <gdal.h>
#include <ogr_api.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace {

class PairFiles {
  public:
    ~PairFiles() {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }

    const std::string &Get(std::size_t regions) {
        std::string &path = m_paths[regions];
        if (path.empty())
            path = Generate(regions);
        return path;
    }

  private:
    std::string Generate(std::size_t regions) {
        if (m_folder.empty()) {
            const char *base = std::getenv("TMPDIR");
            std::string pattern = std::string(base && *base ? base : "/tmp") + "/yvd-bench-XXXXXX";
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot make a folder for the pair");
            m_folder = pattern;
        }
        const std::string base = (m_folder / ("regions" + std::to_string(regions))).string();
        FILE *mif = std::fopen((base + ".mif").c_str(), "w");
        FILE *mid = std::fopen((base + ".mid").c_str(), "w");
        if (!mif || !mid)
            throw std::runtime_error("cannot write " + base);
        std::fprintf(mif, "Version 300\nCharset \"WindowsLatin1\"\nDelimiter \",\"\n"
                          "CoordSys NonEarth Units \"m\" Bounds (0, 0) (100000, 100000)\n"
                          "Columns 3\n  Name Char(20)\n  Count Integer\n  Value Float\nData\n\n");
        constexpr int kVertices = 32;
        for (std::size_t r = 0; r < regions; ++r) {
            const double cx = 100.0 + static_cast<double>(r % 1000) * 90.0;
            const double cy = 100.0 + static_cast<double>(r / 1000) * 90.0;
            std::fprintf(mif, "Region 1\n  %d\n", kVertices + 1);
            for (int v = 0; v <= kVertices; ++v) {
                const double angle = 2.0 * M_PI * (v % kVertices) / kVertices;
                std::fprintf(mif, "%.3f %.3f\n", cx + 40.0 * std::cos(angle),
                             cy + 40.0 * std::sin(angle));
            }
            std::fprintf(mif, "    Pen (1,2,%zu)\n    Brush (2,16777215,%zu)\n", r % 65536,
                         r % 256);
            std::fprintf(mid, "\"area %zu, part\",%zu,%.4f\n", r, r, r * 0.25);
        }
        std::fclose(mif);
        std::fclose(mid);
        return base + ".mif";
    }

    std::filesystem::path m_folder;
    std::map<std::size_t, std::string> m_paths;
};

PairFiles &Pairs() {
    static PairFiles pairs;
    return pairs;
}

class SummingReceiver : public zyl::EMifmidDataReceiver {
  public:
    double sum = 0;

    void Finish(bool) override {}
    void SetCharset(const std::string &) override {}
    void SetCoordinateSystem(const zyl::LaCoordinateSystem &) override {}
    void AddColumn(const std::string &, int, int) override {}
    void SetPen(int, int, int) override {}
    void SetBrush(int, int, std::optional<int>) override {}
    void SetFont(int) override {}
    void AddPoint(const zyl::Pt2<double> &, const zyl::EMifMidSymbol &) override {}
    void AddPolyline(const zyl::MifPointList &, bool) override {}
    void AddMultiplePolyline(const std::vector<zyl::MifPointList> &, bool) override {}
    void AddRegion(const std::vector<zyl::MifPointList> &a_polygons,
                   const std::optional<zyl::Pt2<double>> &) override {
        for (const zyl::MifPointList &polygon : a_polygons)
            for (const zyl::Pt2<double> &point : polygon)
                sum += point.x + point.y;
    }
    void AddText(const std::string &, const zyl::Pt2<double> &, const zyl::Pt2<double> &,
                 const std::optional<zyl::MifLabelLine> &) override {}
    void SetLogicalValue(int, bool) override {}
    void SetDoubleValue(int, double a_value) override { sum += a_value; }
    void SetIntValue(int, int a_value) override { sum += a_value; }
    void SetStringValue(int, const std::string &a_value) override {
        sum += static_cast<double>(a_value.size());
    }
    void EndRecord() override {}
};

double ReadWithYvd(const std::string &a_path) {
    SummingReceiver receiver;
    if (!zyl::MifMidReader().Read(a_path, &receiver))
        throw std::runtime_error("cannot read " + a_path);
    return receiver.sum;
}

double ReadWithOgr(const std::string &a_path) {
    GDALAllRegister();
    GDALDatasetH dataset =
        GDALOpenEx(a_path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
    if (!dataset)
        throw std::runtime_error("OGR cannot open " + a_path);
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    double sum = 0;
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
        for (int part = 0; geometry && part < OGR_G_GetGeometryCount(geometry); ++part) {
            OGRGeometryH ring = OGR_G_GetGeometryRef(geometry, part);
            for (int i = 0; i < OGR_G_GetPointCount(ring); ++i)
                sum += OGR_G_GetX(ring, i) + OGR_G_GetY(ring, i);
        }
        sum += static_cast<double>(std::string(OGR_F_GetFieldAsString(feature, 0)).size());
        sum += OGR_F_GetFieldAsInteger(feature, 1) + OGR_F_GetFieldAsDouble(feature, 2);
        OGR_F_Destroy(feature);
    }
    GDALClose(dataset);
    return sum;
}

template <double (*Read)(const std::string &)> void ReadPair(benchmark::State &state) {
    const std::size_t regions = yvd_bench::BenchSize(100000);
    const std::string &path = Pairs().Get(regions);
    for (auto _ : state)
        benchmark::DoNotOptimize(Read(path));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(regions));
    state.SetLabel(std::to_string(regions) + " regions");
}

} // namespace

BENCHMARK(ReadPair<ReadWithYvd>)->Name("MifMid/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPair<ReadWithOgr>)->Name("MifMid/peer")->Unit(benchmark::kMillisecond);
