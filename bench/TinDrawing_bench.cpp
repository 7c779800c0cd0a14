// Frames per second of a TIN of a million triangles drawn as outlines at
// 1920 × 1080 off screen: its "Triangles" display list, recorded by the
// scene rebuild's callback, replayed by the canvas, beside VTK's polygon
// mapper drawing the same mesh as an unlit black wireframe. The time the
// rebuild takes to record the list is reported beside our frames.
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/View.h"
#include "platform/gl/SurfacelessGlContext.h"
#include "shared/graphics/gl/grDisplayLists.h"
#include "shared/graphics/gl/grNamedLists.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "support/BenchSize.h"
#include "support/GridSurfaceMesh.h"
#include "support/TinVertexAt.h"
#include "support/VtkOffscreenFrames.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <vtkActor.h>
#include <vtkAutoInit.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <chrono>
#include <cstdlib>
#include <vector>

VTK_MODULE_INIT(vtkRenderingOpenGL2);

namespace {

constexpr int kTinFrameWidth = 1920;
constexpr int kTinFrameHeight = 1080;

// A frame takes long enough that the default time would measure one or two.
double TinDrawingMinTime() { return std::getenv("YVD_BENCH_SMOKE") ? 1e-6 : 3.0; }

const yvd_bench::GridSurfaceMesh &TinDrawingMesh() {
    static const yvd_bench::GridSurfaceMesh mesh(yvd_bench::BenchSize(1000000));
    return mesh;
}

// The mesh as the project's one shown TIN.
tinrecord *MakeShownTin(const yvd_bench::GridSurfaceMesh &mesh) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    std::vector<vertexrec *> vertices;
    vertices.reserve(mesh.points.size());
    for (const auto &p : mesh.points)
        vertices.push_back(yvd_bench::NewTinVertexAt(*tin, {p.x, p.y, p.z}));
    for (const auto &cell : mesh.cells)
        tnNewLinkedTriangle(tin->triangles, tin, vertices[cell.a], vertices[cell.b],
                            vertices[cell.c]);
    return tin;
}

void BM_TinDrawingYvd(benchmark::State &state) {
    const auto &mesh = TinDrawingMesh();
    platform::SurfacelessGlContext context(kTinFrameWidth, kTinFrameHeight);
    zyl::opengl::Device device;
    zyl::opengl::View view;
    if (!device.CreateContext(&context)) {
        state.SkipWithError("no GL context");
        return;
    }
    device.MakeCurrent();
    device.ResizeView(view);
    view.MakeCurrent();
    view.ResetView();
    MakeShownTin(mesh);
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
        device.MakeCurrent();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        grDrawSceneLists();
        glFinish();
    };
    // The first frame lets the driver settle its shaders.
    drawFrame();
    for (auto _ : state)
        drawFrame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rebuild_s"] = rebuild.count();
    tnDeleteAllTins(tnTinList());
    dpClearDisplayFlags();
    device.ReleaseContext();
}
BENCHMARK(BM_TinDrawingYvd)
    ->Name("tin_triangles/yvd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(TinDrawingMinTime());

void BM_TinDrawingPeer(benchmark::State &state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("VTK's render window needs an X display (run under Xvfb)");
        return;
    }
    const auto &mesh = TinDrawingMesh();
    vtkNew<vtkPoints> points;
    for (const auto &p : mesh.points)
        points->InsertNextPoint(p.x, p.y, p.z);
    vtkNew<vtkCellArray> triangles;
    for (const auto &cell : mesh.cells) {
        const vtkIdType ids[3] = {cell.a, cell.b, cell.c};
        triangles->InsertNextCell(3, ids);
    }
    vtkNew<vtkPolyData> tin;
    tin->SetPoints(points);
    tin->SetPolys(triangles);

    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputData(tin);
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
    ->MinTime(TinDrawingMinTime());

} // namespace
