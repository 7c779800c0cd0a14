// Building a VTK unstructured grid of 1,000,000 triangles (a 708 by 708 grid
// of points, two triangles per square) from points and a cell stream. Peer: a
// plain VTK fill, one InsertNextPoint per point and one InsertNextCell per
// triangle, with the same links and index arrays.
#include "support/BenchSize.h"

#include "Shared1/vtk/Vptr.h"
#include "zylng/ugrid/UGridUtils.h"

#include <benchmark/benchmark.h>
#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkIdTypeArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkUnstructuredGrid.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

struct TriangleMesh {
    std::vector<Pt3d> points;
    std::vector<int> cells;
    size_t numTriangles = 0;
};

TriangleMesh Mesh() {
    const size_t triangles = yvd_bench::BenchSize(1000000);
    const int side = int(std::ceil(std::sqrt(double(triangles) / 2.0))) + 1;
    TriangleMesh mesh;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            mesh.points.emplace_back(i, j, 0.01 * ((i * j) % 7));
    for (int j = 0; j + 1 < side; ++j) {
        for (int i = 0; i + 1 < side; ++i) {
            const int a = j * side + i, b = a + 1, c = a + side, d = c + 1;
            mesh.cells.insert(mesh.cells.end(),
                              {VTK_TRIANGLE, 3, a, b, d, VTK_TRIANGLE, 3, a, d, c});
            mesh.numTriangles += 2;
        }
    }
    return mesh;
}

void AddPlainIndexArray(vtkDataSetAttributes *a_data, vtkIdType a_count) {
    zyl::Vptr<vtkIdTypeArray> index(vtkIdTypeArray::New());
    index->SetName("ZYL:Index");
    index->SetNumberOfValues(a_count);
    for (vtkIdType k = 0; k < a_count; ++k)
        index->SetValue(k, k);
    a_data->AddArray(index.Get());
    a_data->SetActivePedigreeIds("ZYL:Index");
}

void PlainVtkFill(vtkUnstructuredGrid *a_grid, const TriangleMesh &a_mesh) {
    zyl::Vptr<vtkPoints> points(vtkPoints::New(VTK_DOUBLE));
    for (const Pt3d &p : a_mesh.points)
        points->InsertNextPoint(p.x, p.y, p.z);
    a_grid->SetPoints(points.Get());
    a_grid->Allocate(vtkIdType(a_mesh.numTriangles));
    vtkIdType ids[3];
    for (size_t pos = 0; pos < a_mesh.cells.size(); pos += 5) {
        for (int k = 0; k < 3; ++k)
            ids[k] = a_mesh.cells[pos + 2 + size_t(k)];
        a_grid->InsertNextCell(a_mesh.cells[pos], 3, ids);
    }
    a_grid->BuildLinks();
    AddPlainIndexArray(a_grid->GetCellData(), a_grid->GetNumberOfCells());
    AddPlainIndexArray(a_grid->GetPointData(), a_grid->GetNumberOfPoints());
}

void Yvd(benchmark::State &a_state) {
    const TriangleMesh mesh = Mesh();
    for (auto _ : a_state) {
        zyl::Vptr<vtkUnstructuredGrid> grid(vtkUnstructuredGrid::New());
        if (!ugBuildUGrid(grid.Get(), mesh.points, mesh.cells, nullptr))
            std::abort();
        benchmark::DoNotOptimize(grid->GetNumberOfCells());
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(mesh.numTriangles));
}

void Peer(benchmark::State &a_state) {
    const TriangleMesh mesh = Mesh();
    zyl::Vptr<vtkUnstructuredGrid> ours(vtkUnstructuredGrid::New());
    zyl::Vptr<vtkUnstructuredGrid> theirs(vtkUnstructuredGrid::New());
    ugBuildUGrid(ours.Get(), mesh.points, mesh.cells, nullptr);
    PlainVtkFill(theirs.Get(), mesh);
    if (ours->GetNumberOfCells() != theirs->GetNumberOfCells() ||
        ours->GetNumberOfPoints() != theirs->GetNumberOfPoints()) {
        std::fprintf(stderr, "The plain fill disagrees\n");
        std::abort();
    }
    for (auto _ : a_state) {
        zyl::Vptr<vtkUnstructuredGrid> grid(vtkUnstructuredGrid::New());
        PlainVtkFill(grid.Get(), mesh);
        benchmark::DoNotOptimize(grid->GetNumberOfCells());
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(mesh.numTriangles));
}

} // namespace

BENCHMARK(Yvd)->Name("UGridBuild/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("UGridBuild/peer")->Unit(benchmark::kMillisecond);
