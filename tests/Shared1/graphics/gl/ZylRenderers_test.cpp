#include "Shared1/graphics/gl/ZylRenderers.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/LightingModel.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/GraphicsCallbacks.h"
#include "shared/graphics/gl/grDisplayLists.h"
#include "support/GlReadBack.h"
#include "support/GlxTestContext.h"
#include "vtkext/gl/VdtPipe.h"

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace zyl::graphics::vtk;

// The program's callbacks, with the main window's closing signal played by
// the test.
class ClosingWindowCallbacks : public zyl::zyl_graphics::Callbacks {
  public:
    int ConnectWindowSignal(std::function<void()> slot) override {
        slots.push_back(std::move(slot));
        return int(slots.size()) - 1;
    }
    void CloseWindow() {
        for (const auto &slot : slots)
            slot();
    }
    std::vector<std::function<void()>> slots;
};

// VTK finds OpenGL through GLX: a 300 by 200 canvas on the tier's X server.
class ZylRenderersTest : public ::testing::Test {
  protected:
    ZylRenderersTest() : context(300, 200) {
        zyl::opengl::ResetGlState();
        if (!device.CreateContext(&context))
            throw std::runtime_error("no device context");
        device.MakeCurrent();
        device.ResizeView(view);
        view.MakeCurrent();
        view.ResetView();
        callbacks = new ClosingWindowCallbacks;
        zyl::opengl::SetCallbacks(callbacks);
    }
    ~ZylRenderersTest() override {
        callbacks->CloseWindow();
        zyl::opengl::SetCallbacks(nullptr);
    }
    yvd_test::GlxTestContext context;
    zyl::opengl::Device device;
    zyl::opengl::View view;
    ClosingWindowCallbacks *callbacks;
};

// A red square over the lower-left quarter of the window, in pixels.
zyl::Vptr<vtkProp> RedSquare(int size) {
    vtkNew<vtkPoints> points;
    points->InsertNextPoint(0, 0, 0);
    points->InsertNextPoint(size, 0, 0);
    points->InsertNextPoint(size, size, 0);
    points->InsertNextPoint(0, size, 0);
    vtkNew<vtkCellArray> polygons;
    const vtkIdType corners[] = {0, 1, 2, 3};
    polygons->InsertNextCell(4, corners);
    vtkNew<vtkPolyData> square;
    square->SetPoints(points);
    square->SetPolys(polygons);
    vtkNew<vtkPolyDataMapper2D> mapper;
    mapper->SetInputData(square);
    zyl::Vptr<vtkActor2D> actor(vtkActor2D::New());
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(1, 0, 0);
    return zyl::Vptr<vtkProp>(actor);
}

// A segment from the point less 0.5 to the point plus 0.5 on each axis.
zyl::Vptr<vtkProp> Segment(double x, double y, double z) {
    vtkNew<vtkPoints> points;
    points->InsertNextPoint(x - 0.5, y - 0.5, z - 0.5);
    points->InsertNextPoint(x + 0.5, y + 0.5, z + 0.5);
    vtkNew<vtkCellArray> lines;
    const vtkIdType ends[] = {0, 1};
    lines->InsertNextCell(2, ends);
    vtkNew<vtkPolyData> segment;
    segment->SetPoints(points);
    segment->SetLines(lines);
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputData(segment);
    zyl::Vptr<vtkActor> actor(vtkActor::New());
    actor->SetMapper(mapper);
    return zyl::Vptr<vtkProp>(actor);
}

TEST_F(ZylRenderersTest, PipesAreFoundByPrefixedNamesAndBoundedWhenShown) {
    const auto layer = PipeLayerRenderer();
    const auto contours = zyl::MakeVdtPipe(nullptr, "id", "Grid-contours", layer);
    const auto plain = zyl::MakeVdtPipe(nullptr, "id", "contours", layer);
    EXPECT_EQ(layer->FindPipe("Grid", "contours"), contours);
    EXPECT_EQ(layer->FindPipe("", "contours"), plain);
    EXPECT_EQ(layer->FindPipe("Mesh", "contours"), nullptr);

    contours->AddProp(Segment(10, 20, 30));
    plain->AddProp(Segment(-5, 0, 0));
    Pt3d low(7, 7, 7), high(8, 8, 8);
    ASSERT_TRUE(layer->GetBounds(low, high, "Grid"));
    EXPECT_NEAR(low.x, 9.5, 1e-6);
    EXPECT_NEAR(high.z, 30.5, 1e-6);
    ASSERT_TRUE(layer->GetBounds(low, high, ""));
    EXPECT_NEAR(low.x, -5.5, 1e-6);

    for (const auto &pipe : {contours, plain})
        pipe->DisplayList().props.front()->SetVisibility(0);
    plain->DisplayList().on = false;
    low = Pt3d(7, 7, 7);
    EXPECT_FALSE(layer->GetBounds(low, high, ""));
    EXPECT_EQ(low, Pt3d(7, 7, 7));

    layer->RemovePipe(plain);
    layer->RemovePipe(plain);
    EXPECT_EQ(layer->FindPipe("", "contours"), nullptr);
}

TEST_F(ZylRenderersTest, TheDisplayExtentsTakeInTheLayers) {
    zyl::MakeVdtPipe(nullptr, "id", "ball", PipeLayerRenderer())->AddProp(Segment(100, 0, 0));
    Pt3d low, high;
    ASSERT_TRUE(grGetDisplayExtents(low, high, nullptr));
    EXPECT_NEAR(high.x, 100.5, 1e-6);
}

TEST_F(ZylRenderersTest, ClosingTheMainWindowEndsTheSet) {
    const auto first = ZylRenderers::Instance();
    EXPECT_TRUE(ZylRenderers::Exists());
    EXPECT_EQ(ZylRenderers::Instance(), first);
    EXPECT_EQ(first->GetRenderers().size(), std::size_t(ZylRenderers::LAYER_COUNT));
    callbacks->CloseWindow();
    EXPECT_FALSE(ZylRenderers::Exists());
    // The scene is drawn without building a set.
    grDrawSceneLists();
    EXPECT_FALSE(ZylRenderers::Exists());
    EXPECT_NE(ZylRenderers::Instance(), nullptr);
}

TEST_F(ZylRenderersTest, ALayerDrawsOverTheFrameAndLeavesTheGlStateAsItWas) {
    zyl::MakeVdtPipe(nullptr, "id", "square", PipeLayerRenderer())->AddProp(RedSquare(150));
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLineWidth(3);
    const GLenum queries[] = {GL_ATTRIB_STACK_DEPTH,
                              GL_MATRIX_MODE,
                              GL_VIEWPORT,
                              GL_BLEND,
                              GL_DEPTH_TEST,
                              GL_LIGHTING,
                              0x8B8D /* program */,
                              0x85B5 /* vertex array */,
                              0x8894 /* array buffer */,
                              0x84E0 /* active texture */,
                              0x8CA6 /* draw frame buffer */,
                              0x8CAA /* read frame buffer */,
                              GL_LINE_WIDTH};
    auto state = [&queries] {
        std::vector<GLint> values;
        for (GLenum query : queries) {
            GLint value[4] = {0, 0, 0, 0};
            glGetIntegerv(query, value);
            values.insert(values.end(), value, value + (query == GL_VIEWPORT ? 4 : 1));
        }
        return values;
    };
    const std::vector<GLint> before = state();

    PipeLayerRenderer()->Render();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    const auto inside = yvd_test::GlPixel(20, 20);
    const auto outside = yvd_test::GlPixel(250, 180);
    EXPECT_EQ((std::vector<int>{inside[0], inside[1], inside[2]}), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ((std::vector<int>{outside[0], outside[1], outside[2]}),
              (std::vector<int>{0, 0, 255}));
}

TEST_F(ZylRenderersTest, TheLightingModelLightsThePropsOfEveryLayerButTwo) {
    std::vector<vtkProperty *> surfaces;
    for (int index = 0; index < ZylRenderers::LAYER_COUNT; ++index) {
        const zyl::Vptr<vtkProp> prop = Segment(index, 0, 0);
        zyl::MakeVdtPipe(nullptr, "id", "lit", ZylRenderers::Instance()->GetLayer(index))
            ->AddProp(prop);
        surfaces.push_back(vtkActor::SafeDownCast(prop.Get())->GetProperty());
    }
    zyl::opengl::LightingModel &model = zyl::opengl::LightingModel::Instance();

    model.SetLight(true, false, 0.25, 0.75, {0, 0}, true, 0.5, 0, true, nullptr);
    model.Apply();
    for (int index = 0; index < ZylRenderers::LAYER_COUNT; ++index) {
        SCOPED_TRACE(index);
        const bool lit = index != 2;
        EXPECT_EQ(surfaces[index]->GetInterpolation(), lit ? VTK_FLAT : VTK_GOURAUD);
        EXPECT_EQ(surfaces[index]->GetSpecular(), lit ? 1.0 : 0.0);
        EXPECT_EQ(surfaces[index]->GetSpecularPower(), lit ? 50.0 : 1.0);
    }

    model.SetLight(false, false, 0.25, 0.75, {0, 0}, false, 0.5, 0, true, nullptr);
    model.Apply();
    for (int index = 0; index < ZylRenderers::LAYER_COUNT; ++index)
        EXPECT_EQ(surfaces[index]->GetLighting(), index == 2);
}

} // namespace
