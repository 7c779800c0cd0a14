#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/ShaderSources.h"
#include "Shared1/vtk/gl/ShaderProgramRegistry.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using yvd_test::GlPixel;

// Draws a 2 × 1 world quad over the whole canvas with the draping program,
// a 1 × 2 image (red below, blue above) over Low (0, 0) and Span (2, 1).
class DrapingTest : public yvd_test::GlCanvasTest {
  protected:
    DrapingTest() {
        auto &registry = ShaderProgramRegistry::Instance();
        bool existed = false;
        program = registry.FindOrCreateProgram("tex_gen_top", existed);
        std::string vertexSource, fragmentSource;
        SetDefaultTexGenVertexSource(vertexSource);
        SetDefaultTexGenFragmentSource(fragmentSource);
        registry.AttachShader(*program, registry.CreateShader(vertexSource, 0));
        registry.AttachShader(*program, registry.CreateShader(fragmentSource, 1));
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        const unsigned char texels[] = {255, 0, 0, 255, 0, 0, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 2, 0, 1, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    ~DrapingTest() override {
        glDeleteTextures(1, &texture);
        ShaderProgramRegistry::Instance().Clear();
    }

    void DrawQuad(const std::array<float, 3> &normal, float zMagY) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        auto &registry = ShaderProgramRegistry::Instance();
        registry.UseProgram("tex_gen_top");
        const auto &gl = zyl::opengl::AddOns::Get();
        const auto location = [&](const char *name) {
            return gl.glGetUniformLocationARB(program->Handle(), name);
        };
        gl.Uniform1i(location("NumLights"), 0);
        gl.Uniform2f(location("ZMag"), 1, zMagY);
        gl.Uniform2f(location("Low"), 0, 0);
        gl.Uniform2f(location("Span"), 2, 1);
        glColor4f(1, 1, 1, 1);
        glNormal3f(normal[0], normal[1], normal[2]);
        glBegin(GL_QUADS);
        glVertex3f(0, 0, 0);
        glVertex3f(2, 0, 0);
        glVertex3f(2, 1, 1);
        glVertex3f(0, 1, 1);
        glEnd();
        registry.StopProgram();
    }

    std::shared_ptr<ShaderProgramRegistry::Program> program;
    GLuint texture = 0;
};

using DrapedRgba = std::array<unsigned char, 4>;

TEST_F(DrapingTest, FlatFacesTakeTheImageFromAboveAndWallsFromTheirSide) {
    DrawQuad({0, 0, 1}, 1);
    EXPECT_TRUE(program->IsLinked());
    EXPECT_EQ(GlPixel(150, 40), (DrapedRgba{255, 0, 0, 255}));
    EXPECT_EQ(GlPixel(150, 160), (DrapedRgba{0, 0, 255, 255}));
    // A wall facing y maps (x, z × ZMag.y): z reaches only a quarter of the span.
    DrawQuad({0, 0.9f, 0.005f}, 0.25f);
    EXPECT_EQ(GlPixel(150, 160), (DrapedRgba{255, 0, 0, 255}));
    // Faces that do not point up get no image.
    DrawQuad({0, 1, 0}, 1);
    EXPECT_EQ(GlPixel(150, 160), (DrapedRgba{0, 0, 0, 255}));
}

} // namespace
