#pragma once
// VTK as the peer of the drawing benchmarks: the renderer's scene rendered
// off screen every iteration, its actor marked changed each time, with the
// frames per second counted.
#include <benchmark/benchmark.h>
#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <functional>

namespace yvd_bench {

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
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace yvd_bench
