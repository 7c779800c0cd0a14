// Joining a surface's triangle outlines (three segments per triangle, the
// inner edges twice) into line strips, beside VTK's stripper on the same
// lines.
#include "Shared1/opengl/Lines.h"
#include "support/BenchSize.h"
#include "support/GridSurfaceMesh.h"

#include <benchmark/benchmark.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkStripper.h>

namespace {

const yvd_bench::GridSurfaceMesh &StripsMesh() {
    static const yvd_bench::GridSurfaceMesh mesh(yvd_bench::BenchSize(1000000));
    return mesh;
}

void BM_StripsYvd(benchmark::State &state) {
    const auto &mesh = StripsMesh();
    for (auto _ : state) {
        state.PauseTiming();
        auto lines = std::make_unique<zyl::vtx_arr::Lines>();
        lines->Impl().Reserve(mesh.cells.size() * 3);
        for (const auto &cell : mesh.cells)
            lines->Impl().AddPolygon({cell.a, cell.b, cell.c});
        state.ResumeTiming();
        lines->Impl().BuildStrips();
        benchmark::DoNotOptimize(lines->Impl().Strips().size());
        state.PauseTiming();
        lines.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StripsYvd)->Name("strips/yvd")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StripsPeer(benchmark::State &state) {
    const auto &mesh = StripsMesh();
    vtkNew<vtkPoints> points;
    for (const auto &p : mesh.points)
        points->InsertNextPoint(p.x, p.y, p.z);
    vtkNew<vtkCellArray> segments;
    for (const auto &cell : mesh.cells)
        for (const auto &[from, to] :
             {std::pair{cell.a, cell.b}, {cell.b, cell.c}, {cell.c, cell.a}}) {
            const vtkIdType ends[2] = {from, to};
            segments->InsertNextCell(2, ends);
        }
    vtkNew<vtkPolyData> outlines;
    outlines->SetPoints(points);
    outlines->SetLines(segments);
    for (auto _ : state) {
        vtkNew<vtkStripper> stripper;
        stripper->SetInputData(outlines);
        stripper->Update();
        benchmark::DoNotOptimize(stripper->GetOutput()->GetNumberOfLines());
    }
}
BENCHMARK(BM_StripsPeer)->Name("strips/peer")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
