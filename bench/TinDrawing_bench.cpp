// Frames per second of a TIN of a million triangles drawn as outlines at
// 1920 × 1080 off screen: its "Triangles" display list, recorded by the
// scene rebuild's callback, replayed by the canvas, beside VTK's polygon
// mapper drawing the same mesh as an unlit black wireframe. The time the
// rebuild takes to record the list is reported beside our frames.
#include "shared/graphics/gl/grDisplayLists.h"
#include "shared/graphics/gl/grNamedLists.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/BenchSize.h"
#include "support/GridSurfaceMesh.h"
#include "support/GridSurfaceTin.h"
#include "support/OffscreenGlCanvas.h"
#include "support/VtkOffscreenFrames.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <vtkActor.h>
#include <vtkAutoInit.h>
#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <chrono>
#include <vector>

VTK_MODULE_INIT(vtkRenderingOpenGL2);

namespace {

constexpr int kTinFrameWidth = 1920;
constexpr int kTinFrameHeight = 1080;

const yvd_bench::GridSurfaceMesh &TinDrawingMesh() {
    static const yvd_bench::GridSurfaceMesh mesh(yvd_bench::BenchSize(1000000));
    return mesh;
}

void BM_TinDrawingYvd(benchmark::State &state) {
    const auto &mesh = TinDrawingMesh();
    yvd_bench::OffscreenGlCanvas canvas(kTinFrameWidth, kTinFrameHeight);
    if (!canvas.ready) {
        state.SkipWithError("no GL context");
        return;
    }
    canvas.view.MakeCurrent();
    canvas.view.ResetView();
    yvd_bench::NewTinFromMesh(mesh);
    g_trianglesatt.on = true;
    g_trianglesatt.type = zyl::LINE_ATT;
    g_trianglesatt.u.line = {1, 0};

    const auto rebuildStart = std::chrono::steady_clock::now();
    dpSetDisplayFlag(24, true);
    grBeginListPass();
    dpRunListCallback("Triangles");
    grEndListPass();
    glFinish();
    const std::chrono::duration<double> rebuild = std::chrono::steady_clock::now() - rebuildStart;

    const auto drawFrame = [&] {
        canvas.device.MakeCurrent();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        grDrawSceneLists();
        glFinish();
    };
    yvd_bench::RunDrawnFrames(state, drawFrame);
    state.counters["rebuild_s"] = rebuild.count();
    tnDeleteAllTins(tnTinList());
    dpClearDisplayFlags();
}
BENCHMARK(BM_TinDrawingYvd)
    ->Name("tin_triangles/yvd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(yvd_bench::DrawnFramesMinTime());

void BM_TinDrawingPeer(benchmark::State &state) {
    if (!yvd_bench::VtkDisplayAvailable(state))
        return;
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputData(yvd_bench::GridMeshPolyData(TinDrawingMesh()));
    mapper->ScalarVisibilityOff();
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    actor->GetProperty()->SetRepresentationToWireframe();
    actor->GetProperty()->LightingOff();
    actor->GetProperty()->SetColor(0, 0, 0);
    actor->GetProperty()->SetLineWidth(1);
    vtkNew<vtkRenderer> renderer;
    renderer->SetBackground(1, 1, 1);
    renderer->AddActor(actor);
    // Looking straight down at one unit a pixel, as our plan view does.
    yvd_bench::RenderVtkFrames(
        state, renderer, actor, kTinFrameWidth, kTinFrameHeight, [](vtkRenderer *r) {
            vtkCamera *camera = r->GetActiveCamera();
            camera->ParallelProjectionOn();
            camera->SetFocalPoint(kTinFrameWidth / 2.0, kTinFrameHeight / 2.0, 0);
            camera->SetPosition(kTinFrameWidth / 2.0, kTinFrameHeight / 2.0, 1000);
            camera->SetViewUp(0, 1, 0);
            camera->SetParallelScale(kTinFrameHeight / 2.0);
            r->ResetCameraClippingRange();
        });
}
BENCHMARK(BM_TinDrawingPeer)
    ->Name("tin_triangles/peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(yvd_bench::DrawnFramesMinTime());

} // namespace
