#pragma once
// VTK as the peer of the drawing benchmarks: the renderer's scene rendered
// off screen every iteration, its actor marked changed each time, with the
// frames per second counted.
#include "support/DrawnFrames.h"
#include "support/GridSurfaceMesh.h"

#include <benchmark/benchmark.h>
#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cstdlib>
#include <functional>

namespace yvd_bench {

// VTK's render window needs an X display: without one the benchmark is
// skipped with a note.
inline bool VtkDisplayAvailable(benchmark::State &state) {
    if (std::getenv("DISPLAY"))
        return true;
    state.SkipWithError("VTK's render window needs an X display (run under Xvfb)");
    return false;
}

// The mesh's points and triangles.
inline vtkSmartPointer<vtkPolyData> GridMeshPolyData(const GridSurfaceMesh &mesh) {
    vtkNew<vtkPoints> points;
    for (const auto &p : mesh.points)
        points->InsertNextPoint(p.x, p.y, p.z);
    vtkNew<vtkCellArray> triangles;
    for (const auto &cell : mesh.cells) {
        const vtkIdType ids[3] = {cell.a, cell.b, cell.c};
        triangles->InsertNextCell(3, ids);
    }
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    polyData->SetPoints(points);
    polyData->SetPolys(triangles);
    return polyData;
}

inline void RenderVtkFrames(benchmark::State &state, vtkRenderer *renderer, vtkActor *actor,
                            int width, int height,
                            const std::function<void(vtkRenderer *)> &placeCamera) {
    vtkNew<vtkRenderWindow> window;
    window->SetOffScreenRendering(1);
    window->SetSize(width, height);
    window->AddRenderer(renderer);
    placeCamera(renderer);
    window->Render();
    for (auto _ : state) {
        actor->Modified();
        window->Render();
        window->WaitForCompletion();
    }
    CountFramesPerSecond(state);
}

} // namespace yvd_bench
