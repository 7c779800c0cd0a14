// A TIN of a million vertices contoured at 20 levels into the arcs of a
// coverage, one arc per line: ours cuts the triangles, joins the segments
// and makes the feature arcs; VTK's contour filter cuts the same triangles
// on their point heights and its stripper joins the pieces into polylines.
// Both report their line counts.
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnContoursToCoverage.h"
#include "support/BenchSize.h"
#include "support/GridSurfaceMesh.h"
#include "support/GridSurfaceTin.h"

#include <benchmark/benchmark.h>
#include <vtkCellArray.h>
#include <vtkContourFilter.h>
#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkStripper.h>

#include <memory>
#include <vector>

namespace {

constexpr int kTinContourLevels = 20;

const yvd_bench::GridSurfaceMesh &TinContoursMesh() {
    static const yvd_bench::GridSurfaceMesh mesh(yvd_bench::BenchSize(2000000));
    return mesh;
}

// Inside the heights' range of -10 to 10, off the grid of whole values.
std::vector<double> TinContourLevels() {
    std::vector<double> levels;
    for (int k = 0; k < kTinContourLevels; ++k)
        levels.push_back(-9.55 + k);
    return levels;
}

void BM_TinContoursYvd(benchmark::State &state) {
    const auto &mesh = TinContoursMesh();
    tinrecord *tin = yvd_bench::NewTinFromMesh(mesh);
    tnSetActiveTin(tin, tnTinList());
    vrCopyElevationsToActiveValues(tin->vertices);
    functionrec *elevations = tin->vertices.scalarDatasets.GetActiveFunction();
    if (!elevations) {
        state.SkipWithError("no active dataset");
        return;
    }
    elevations->contourOptions = std::make_unique<cnContourOptions>();
    elevations->contourOptions->intervaltype = 2;
    elevations->contourOptions->values = TinContourLevels();
    elevations->contourOptions->contourlabelopts.labelatt.on = false;
    int arcs = 0;
    for (auto _ : state) {
        zyl::coveragerec *coverage =
            feNewFeatureCoverage(nullptr, false, nullptr, false, "contours", -1);
        tnContoursToCoverage(tin, *coverage);
        state.PauseTiming();
        arcs = coverage->arclist.numfarcs;
        feSetActiveCoverage(nullptr, false);
        feDeleteCoverage(coverage, nullptr);
        tnFreeTinContours(tin);
        state.ResumeTiming();
    }
    state.counters["lines"] = arcs;
    tnDeleteAllTins(tnTinList());
}
BENCHMARK(BM_TinContoursYvd)
    ->Name("tin_contours_to_arcs/yvd")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_TinContoursPeer(benchmark::State &state) {
    const auto &mesh = TinContoursMesh();
    vtkNew<vtkPoints> points;
    vtkNew<vtkDoubleArray> heights;
    for (const auto &p : mesh.points) {
        points->InsertNextPoint(p.x, p.y, p.z);
        heights->InsertNextValue(p.z);
    }
    vtkNew<vtkCellArray> triangles;
    for (const auto &cell : mesh.cells) {
        const vtkIdType corners[3] = {cell.a, cell.b, cell.c};
        triangles->InsertNextCell(3, corners);
    }
    vtkNew<vtkPolyData> surface;
    surface->SetPoints(points);
    surface->SetPolys(triangles);
    surface->GetPointData()->SetScalars(heights);
    const std::vector<double> levels = TinContourLevels();
    vtkIdType lines = 0;
    for (auto _ : state) {
        vtkNew<vtkContourFilter> contour;
        contour->SetInputData(surface);
        contour->SetNumberOfContours(int(levels.size()));
        for (std::size_t k = 0; k < levels.size(); ++k)
            contour->SetValue(int(k), levels[k]);
        vtkNew<vtkStripper> stripper;
        stripper->SetInputConnection(contour->GetOutputPort());
        stripper->JoinContiguousSegmentsOn();
        stripper->Update();
        lines = stripper->GetOutput()->GetNumberOfLines();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_TinContoursPeer)
    ->Name("tin_contours_to_arcs/peer")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
