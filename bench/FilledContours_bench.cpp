// Colour-filled contours of a generated TIN of a million triangles with 20
// levels, at 1920 × 1080 off screen. Each of our iterations records the
// scene rebuild's "TIN Contours" list (the bands through the 1-D colour
// texture) and replays it once; each of VTK's runs its banded contour
// filter on the same mesh and levels and renders the bands it cut with its
// polygon mapper.
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/graphics/gl/grDisplayLists.h"
#include "shared/graphics/gl/grNamedLists.h"
#include "source/display/dpDisplayFlags.h"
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
#include <vtkBandedPolyDataContourFilter.h>
#include <vtkCamera.h>
#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <vector>

VTK_MODULE_INIT(vtkRenderingOpenGL2);

namespace {

constexpr int kFillFrameWidth = 1920;
constexpr int kFillFrameHeight = 1080;
constexpr int kFillLevels = 20;

const yvd_bench::GridSurfaceMesh &FilledContoursMesh() {
    static const yvd_bench::GridSurfaceMesh mesh(yvd_bench::BenchSize(1000000));
    return mesh;
}

// Heights run from -10 to 10: levels every unit from -9.5.
std::vector<double> FilledContourLevels() {
    std::vector<double> levels;
    for (int k = 0; k < kFillLevels; ++k)
        levels.push_back(-9.5 + k);
    return levels;
}

void BM_FilledContoursYvd(benchmark::State &state) {
    yvd_bench::OffscreenGlCanvas canvas(kFillFrameWidth, kFillFrameHeight);
    if (!canvas.ready) {
        state.SkipWithError("no GL context");
        return;
    }
    canvas.view.MakeCurrent();
    canvas.view.ResetView();
    // The mesh fitted to the frame in plan view, its whole height in depth.
    const double side = FilledContoursMesh().side - 1;
    canvas.view.SetViewBox(1, true, 0, 0, -10, side, side, 10, false);
    tinrecord *tin = yvd_bench::NewTinFromMesh(FilledContoursMesh());
    vrCopyElevationsToActiveValues(tin->vertices);
    functionrec *dataset = tin->vertices.scalarDatasets.GetActiveFunction();
    if (!dataset) {
        state.SkipWithError("the TIN has no active dataset");
        return;
    }
    cnNewDatasetContourOptions(*dataset);
    cnContourOptions &options = *dataset->contourOptions;
    options.contourmethod = 1;
    options.ramptype = 2;
    options.intervaltype = 2;
    options.values = FilledContourLevels();
    options.numinterval = kFillLevels - 1;

    for (auto _ : state) {
        dpSetDisplayFlag(14, true);
        grBeginListPass();
        dpRunListCallback("TIN Contours");
        grEndListPass();
        canvas.device.MakeCurrent();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        grDrawSceneLists();
        glFinish();
    }
    // The bands really were painted: the pixels the frame coloured.
    std::vector<unsigned char> frame(std::size_t(kFillFrameWidth) * kFillFrameHeight * 4);
    glReadPixels(0, 0, kFillFrameWidth, kFillFrameHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    std::size_t painted = 0;
    for (std::size_t i = 0; i < frame.size(); i += 4)
        painted += frame[i] != 255 || frame[i + 1] != 255 || frame[i + 2] != 255;
    state.counters["painted_pixels"] = double(painted);
    tnDeleteAllTins(tnTinList());
    dpClearDisplayFlags();
}
BENCHMARK(BM_FilledContoursYvd)
    ->Name("filled_contours/yvd")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(yvd_bench::DrawnFramesMinTime());

void BM_FilledContoursPeer(benchmark::State &state) {
    if (!yvd_bench::VtkDisplayAvailable(state))
        return;
    const yvd_bench::GridSurfaceMesh &mesh = FilledContoursMesh();
    vtkSmartPointer<vtkPolyData> surface = yvd_bench::GridMeshPolyData(mesh);
    vtkNew<vtkDoubleArray> heights;
    heights->SetNumberOfValues(vtkIdType(mesh.points.size()));
    for (std::size_t i = 0; i < mesh.points.size(); ++i)
        heights->SetValue(vtkIdType(i), mesh.points[i].z);
    surface->GetPointData()->SetScalars(heights);

    vtkNew<vtkBandedPolyDataContourFilter> bands;
    bands->SetInputData(surface);
    const std::vector<double> levels = FilledContourLevels();
    for (int k = 0; k < kFillLevels; ++k)
        bands->SetValue(k, levels[std::size_t(k)]);
    bands->SetScalarModeToIndex();
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputConnection(bands->GetOutputPort());
    mapper->SetScalarRange(0, kFillLevels);
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    vtkNew<vtkRenderer> renderer;
    renderer->SetBackground(1, 1, 1);
    renderer->AddActor(actor);
    vtkNew<vtkRenderWindow> window;
    window->SetOffScreenRendering(1);
    window->SetSize(kFillFrameWidth, kFillFrameHeight);
    window->AddRenderer(renderer);
    // Looking straight down at the mesh fitted to the frame, as our view is.
    renderer->GetActiveCamera()->ParallelProjectionOn();
    bands->Update();
    renderer->ResetCamera();
    for (auto _ : state) {
        // The filter cuts the bands again and the mapper uploads them.
        bands->Modified();
        window->Render();
        window->WaitForCompletion();
    }
    state.counters["band_polygons"] = double(bands->GetOutput()->GetNumberOfCells());
}
BENCHMARK(BM_FilledContoursPeer)
    ->Name("filled_contours/peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(yvd_bench::DrawnFramesMinTime());

} // namespace
