// The attribute-table rows of a GSSHA coverage of 1e5 nodes and 1e5 arcs
// made in bulk, against GDAL's OGR "Memory" driver given the same columns and
// rows (every cell its column's default).
#include "shared/feature/ArcEditing.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "source/Feature/CoverageAttFunctions.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageAttsUpkeep.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <gdal.h>
#include <ogr_api.h>

#include <vector>

namespace {

const int kAttFeatures = static_cast<int>(yvd_bench::BenchSize(100000));

// A chain of nodes joined by arcs, made without rows.
zyl::coveragerec *ChainCoverage() {
    static zyl::coveragerec *coverage = [] {
        zyl::coveragerec *made = feNewFeatureCoverage(nullptr, false, nullptr, false, "bench", 3);
        cov::SetAttsDisabled(true);
        fpointrec *previous = nullptr;
        for (int i = 0; i <= kAttFeatures; ++i) {
            fpointrec *node = nullptr;
            const Pt3d location{static_cast<double>(i), 0, 0};
            feNewFeaturePoint(made, node, 'n', &location);
            if (previous)
                feNewArcBetweenNodes(made, previous, node);
            previous = node;
        }
        cov::SetAttsDisabled(false);
        return made;
    }();
    return coverage;
}

void CreateAttTablesYvd(benchmark::State &state) {
    zyl::coveragerec *coverage = ChainCoverage();
    for (auto _ : state) {
        state.PauseTiming();
        cov::Atts(coverage).PtNodes().DeleteAllRows();
        cov::Atts(coverage).Arcs().DeleteAllRows();
        state.ResumeTiming();
        cov::CreateAttTables(coverage);
        benchmark::DoNotOptimize(cov::Atts(coverage).Arcs().GetNumRow());
    }
}
BENCHMARK(CreateAttTablesYvd)->Name("CreateAttTables/yvd")->Unit(benchmark::kMillisecond);

void FillLayer(GDALDatasetH a_dataset, const char *a_name, const zyl::EAttTable &a_columns,
               int a_rows) {
    OGRLayerH layer = GDALDatasetCreateLayer(a_dataset, a_name, nullptr, wkbNone, nullptr);
    for (int column = 0; column < a_columns.GetNumCol(); ++column) {
        const int type = a_columns.GetColumnType(column);
        OGRFieldDefnH field = OGR_Fld_Create(a_columns.GetColumnName(column).GetString(),
                                             type == zyl::COLATTDBL   ? OFTReal
                                             : type == zyl::COLATTSTR ? OFTString
                                                                      : OFTInteger);
        OGR_L_CreateField(layer, field, TRUE);
        OGR_Fld_Destroy(field);
    }
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
    for (int row = 0; row < a_rows; ++row) {
        OGRFeatureH feature = OGR_F_Create(definition);
        OGR_F_SetFieldInteger(feature, 0, row + 1);
        for (int column = 1; column < a_columns.GetNumCol(); ++column) {
            const int type = a_columns.GetColumnType(column);
            if (type == zyl::COLATTDBL)
                OGR_F_SetFieldDouble(feature, column, 0.0);
            else if (type == zyl::COLATTSTR)
                OGR_F_SetFieldString(feature, column, "");
            else
                OGR_F_SetFieldInteger(feature, column, 0);
        }
        if (OGR_L_CreateFeature(layer, feature) != OGRERR_NONE)
            benchmark::DoNotOptimize(row);
        OGR_F_Destroy(feature);
    }
}

void CreateAttTablesPeer(benchmark::State &state) {
    GDALAllRegister();
    GDALDriverH driver = GDALGetDriverByName("Memory");
    cov::ECovAtts &atts = cov::Atts(ChainCoverage());
    for (auto _ : state) {
        GDALDatasetH dataset = GDALCreate(driver, "atts", 0, 0, 0, GDT_Unknown, nullptr);
        FillLayer(dataset, "nodes", atts.PtNodes(), kAttFeatures + 1);
        FillLayer(dataset, "arcs", atts.Arcs(), kAttFeatures);
        GDALClose(dataset);
    }
}
BENCHMARK(CreateAttTablesPeer)->Name("CreateAttTables/peer")->Unit(benchmark::kMillisecond);

} // namespace
