#include "Shared1/lighting/LightingScheme.h"
#include "Shared1/opengl/LightingModel.h"
#include "Shared1/opengl/ShaderSources.h"
#include "Shared1/opengl/Surface.h"
#include "Shared1/vtk/gl/ShaderProgramRegistry.h"
#include "Shared1/vtk/gl/VertexArray.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "support/GlCanvasTest.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using zyl::vtx_arr::Elements;
using zyl::vtx_arr::Surface;
using zyl::vtx_arr::TriangleRange;

// A strip of ten triangles over a row of twelve vertices.
class SurfaceTest : public yvd_test::GlCanvasTest {
  protected:
    SurfaceTest() {
        array = std::make_shared<zyl::vtx_arr::Array<zyl::vtx_arr::Vtx_1F_3F_3F>>();
        for (int i = 0; i < 12; ++i) {
            zyl::vtx_arr::Vtx_1F_3F_3F v;
            v.x = static_cast<float>(i / 2), v.y = static_cast<float>(i % 2), v.z = 1;
            array->Vertices().push_back(v);
        }
        elements = std::make_shared<Elements>();
        elements->SetArray(array);
        for (std::uint32_t i = 0; i < 10; ++i)
            elements->Impl().AddTriangle({i, i + 1, i + 2});
    }
    ~SurfaceTest() override {
        ShaderProgramRegistry::Instance().Clear();
        zyl::opengl::LightingModel::Instance() = zyl::opengl::LightingModel();
        gnSetAppFolder("");
    }

    Surface MakeSurface(bool useShader) {
        Surface surface(useShader);
        surface.SetArray(array);
        surface.SetElements(elements);
        return surface;
    }

    // The triangle runs drawn since the log started, as (first, count).
    std::vector<std::pair<long, long>> DrawnRuns() const {
        const auto base = reinterpret_cast<std::uintptr_t>(elements->Impl().Triangles().data());
        std::vector<std::pair<long, long>> runs;
        for (const std::string &call : GlCallLog()) {
            if (call.rfind("glDrawElements(", 0) != 0)
                continue;
            long mode = 0, count = 0, type = 0;
            unsigned long long address = 0;
            std::sscanf(call.c_str(), "glDrawElements(%ld,%ld,%ld,%llu)", &mode, &count, &type,
                        &address);
            runs.emplace_back(static_cast<long>((address - base) / 12), count / 3);
        }
        return runs;
    }

    std::shared_ptr<zyl::vtx_arr::Array<zyl::vtx_arr::Vtx_1F_3F_3F>> array;
    std::shared_ptr<Elements> elements;
};

using Runs = std::vector<std::pair<long, long>>;

TEST_F(SurfaceTest, RangesLimitTheDrawAndTheGapsFillTheRest) {
    Surface surface = MakeSurface(false);
    surface.Impl().SetRangesOnly(true);
    surface.Impl().AddRange({3, 2});
    surface.Impl().AddRange({0, 5});
    surface.Impl().AddRange({1, 7});
    StartGlCallLog();
    surface.Draw(5);
    EXPECT_EQ(DrawnRuns(), (Runs{{2, 3}, {7, 1}}));
    StartGlCallLog();
    surface.DrawGaps(5);
    EXPECT_EQ(DrawnRuns(), (Runs{{0, 2}, {5, 2}, {8, 2}}));
    EXPECT_TRUE(surface.HasRanges());

    // Without ranges-only a draw takes every triangle and forgets the ranges.
    surface.Impl().SetRangesOnly(false);
    StartGlCallLog();
    surface.Draw(5);
    EXPECT_EQ(DrawnRuns(), (Runs{{0, 10}}));
    EXPECT_FALSE(surface.HasRanges());

    surface.Impl().SetRangesOnly(true);
    StartGlCallLog();
    surface.Draw(5);
    surface.DrawGaps(5);
    EXPECT_TRUE(GlCallLog().empty());
}

TEST_F(SurfaceTest, NoDataScalarsStayOutOfTheHeightRange) {
    Surface surface = MakeSurface(true);
    surface.Impl().SetScalars({-9999, -999, 3, 8});
    EXPECT_EQ(surface.Impl().Records().size(), 4u);
    EXPECT_EQ(surface.Impl().Records()[0].scalar, -9999.0f);
    EXPECT_EQ(surface.Impl().MinScalar(), 3);
    EXPECT_EQ(surface.Impl().MaxScalar(), 8);
    surface.Impl().SetScalars({-9999.05f, 3});
    EXPECT_EQ(surface.Impl().MinScalar(), 3);
    surface.Impl().SetScalars({-9999.2f, 3});
    EXPECT_NEAR(surface.Impl().MinScalar(), -9999.2, 1e-3);

    Pt3d min, max;
    surface.Impl().SetScalars({4, 6});
    surface.GetExtents(min, max);
    EXPECT_EQ(min, Pt3d(0, 0, 4));
    EXPECT_EQ(max, Pt3d(5, 1, 6));
    Surface plain = MakeSurface(false);
    plain.Impl().SetScalars({4, 6});
    EXPECT_TRUE(plain.Impl().Records().empty());
    plain.GetExtents(min, max);
    EXPECT_EQ(min, Pt3d(0, 0, 1));
    EXPECT_EQ(max, Pt3d(5, 1, 1));
}

TEST_F(SurfaceTest, TheShaderPathPassesTheLightsThatAreOn) {
    zyl::LightingScheme scheme;
    scheme.Lights().resize(4);
    for (std::size_t i = 0; i < 4; ++i)
        scheme.Lights()[i].SetEnable(i == 0 || i == 2);
    zyl::opengl::LightingModel::Instance().SetLight(true, true, 0.2, 0.8, {0, 0}, false, 0.2, 0,
                                                    true, &scheme);
    gnSetAppFolder(testing::TempDir() + "no_shaders_here/");
    Surface surface = MakeSurface(true);
    surface.Impl().SetScalars(std::vector<float>(12, 2.0f));
    surface.Impl().ComputeNormals();
    surface.Draw(5);

    bool existed = false;
    const auto program =
        ShaderProgramRegistry::Instance().FindOrCreateProgram("functional", existed);
    ASSERT_TRUE(existed);
    EXPECT_TRUE(program->IsLinked());
    EXPECT_EQ(program->Shaders().size(), 1u);
    EXPECT_FALSE(ShaderProgramRegistry::Instance().CurrentProgram());
    const auto getUniform =
        reinterpret_cast<PFNGLGETUNIFORMIVARBPROC>(eglGetProcAddress("glGetUniformivARB"));
    const auto &gl = zyl::opengl::AddOns::Get();
    GLint numLights = -1, lights[3] = {-1, -1, -1};
    getUniform(program->Handle(), gl.glGetUniformLocationARB(program->Handle(), "num_lights"),
               &numLights);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "lights_on_off[" + std::to_string(i) + "]";
        getUniform(program->Handle(), gl.glGetUniformLocationARB(program->Handle(), name.c_str()),
                   &lights[i]);
    }
    EXPECT_EQ(numLights, 3);
    EXPECT_EQ(std::vector<GLint>(lights, lights + 3), (std::vector<GLint>{1, 0, 1}));
}

TEST_F(SurfaceTest, AFragmentFileJoinsTheBuiltInVertexSource) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "app_with_frag";
    std::filesystem::create_directories(folder / "shaders");
    std::ofstream(folder / "shaders" / "functional.frag")
        << "#version 110\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n";
    gnSetAppFolder(folder.string() + "/");
    Surface surface = MakeSurface(true);
    surface.Impl().SetScalars(std::vector<float>(12, 0.0f));
    surface.Draw(5);
    bool existed = false;
    const auto program =
        ShaderProgramRegistry::Instance().FindOrCreateProgram("functional", existed);
    EXPECT_EQ(program->Shaders().size(), 2u);
    EXPECT_TRUE(program->IsLinked());

    std::string source = "kept";
    EXPECT_FALSE(zyl::opengl::ReadShaderFile("functional", ".vert", source));
    EXPECT_EQ(source, "kept");
}

} // namespace
