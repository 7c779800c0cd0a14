// Frames per second of a lit, contour-coloured surface of a million
// triangles at 1920 × 1080 off screen: our surface array with the 1-D ramp
// texture beside VTK's polygon mapper colouring the same mesh by scalars.
#include "Shared1/opengl/Elements.h"
#include "Shared1/opengl/LightingModel.h"
#include "Shared1/opengl/Segregated1dTexture.h"
#include "Shared1/opengl/Surface.h"
#include "Shared1/vtk/gl/VertexArray.h"
#include "support/BenchSize.h"
#include "support/GridSurfaceMesh.h"
#include "support/OffscreenGlCanvas.h"
#include "support/VtkOffscreenFrames.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <vtkActor.h>
#include <vtkAutoInit.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolyDataNormals.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

VTK_MODULE_INIT(vtkRenderingOpenGL2);

namespace {

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;

const yvd_bench::GridSurfaceMesh &SurfaceMesh() {
    static const yvd_bench::GridSurfaceMesh mesh(yvd_bench::BenchSize(1000000));
    return mesh;
}

void BM_SurfaceYvd(benchmark::State &state) {
    const auto &mesh = SurfaceMesh();
    yvd_bench::OffscreenGlCanvas canvas(kFrameWidth, kFrameHeight);
    if (!canvas.ready) {
        state.SkipWithError("no GL context");
        return;
    }

    auto texture = std::make_shared<zyl::zyl_graphics::Segregated1dTexture>();
    texture->AddPoint(-10, {0, 0, 255, 255});
    texture->AddPoint(0, {0, 255, 0, 255});
    texture->AddPoint(10, {255, 0, 0, 255});
    texture->ComputeLocations();

    auto array = std::make_shared<zyl::vtx_arr::Array<zyl::vtx_arr::Vtx_1F_3F_3F>>();
    for (const auto &p : mesh.points) {
        zyl::vtx_arr::Vtx_1F_3F_3F v;
        v.s = static_cast<float>(texture->FindLocationInTexture(p.z));
        v.x = static_cast<float>(p.x), v.y = static_cast<float>(p.y), v.z = static_cast<float>(p.z);
        array->Vertices().push_back(v);
    }
    auto elements = std::make_shared<zyl::vtx_arr::Elements>();
    elements->SetArray(array);
    elements->Impl().Reserve(mesh.cells.size());
    for (const auto &cell : mesh.cells)
        elements->Impl().AddTriangle({cell.a, cell.b, cell.c});
    elements->ComputeNormals();
    zyl::vtx_arr::Surface surface(false);
    surface.SetArray(array);
    surface.SetElements(elements);

    auto &lighting = zyl::opengl::LightingModel::Instance();
    lighting.SetLight(true, true, 0.3, 0.7, {0.2f, 0.2f}, false, 0.2, 0, true, nullptr);
    const auto drawFrame = [&] {
        canvas.device.MakeCurrent();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, mesh.side, 0, mesh.side, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        lighting.Apply();
        glColor3ub(255, 255, 255);
        texture->Bind();
        surface.Draw(5);
        texture->Unbind();
        glFinish();
    };
    yvd_bench::RunDrawnFrames(state, drawFrame);
    zyl::opengl::LightingModel::Instance() = zyl::opengl::LightingModel();
}
BENCHMARK(BM_SurfaceYvd)
    ->Name("surface/yvd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(yvd_bench::DrawnFramesMinTime());

void BM_SurfacePeer(benchmark::State &state) {
    if (!yvd_bench::VtkDisplayAvailable(state))
        return;
    const auto &mesh = SurfaceMesh();
    vtkNew<vtkFloatArray> heights;
    heights->SetName("z");
    for (const auto &p : mesh.points)
        heights->InsertNextValue(static_cast<float>(p.z));
    const auto surface = yvd_bench::GridMeshPolyData(mesh);
    surface->GetPointData()->SetScalars(heights);
    vtkNew<vtkPolyDataNormals> normals;
    normals->SetInputData(surface);
    normals->SplittingOff();
    normals->Update();

    vtkNew<vtkLookupTable> ramp;
    ramp->SetHueRange(0.667, 0.0);
    ramp->Build();
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputConnection(normals->GetOutputPort());
    mapper->SetLookupTable(ramp);
    mapper->SetScalarRange(-10, 10);
    mapper->InterpolateScalarsBeforeMappingOn();
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    actor->GetProperty()->SetInterpolationToGouraud();
    vtkNew<vtkRenderer> renderer;
    renderer->AddActor(actor);
    yvd_bench::RenderVtkFrames(state, renderer, actor, kFrameWidth, kFrameHeight,
                               [](vtkRenderer *r) { r->ResetCamera(); });
}
BENCHMARK(BM_SurfacePeer)
    ->Name("surface/peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(yvd_bench::DrawnFramesMinTime());

} // namespace
