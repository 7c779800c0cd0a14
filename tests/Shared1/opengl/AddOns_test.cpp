#include "Shared1/opengl/AddOns.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

using zyl::opengl::AddOns;

TEST(GlVersionText, ReadsTheLeadingNumber) {
    const struct {
        const char *text;
        double version;
    } cases[] = {{"1.1.0", 1.1},
                 {"1.2", 1.2},
                 {"4.6.0 NVIDIA 535.1", 4.6},
                 {"2.1.2 Mesa 7.0", 2.1},
                 {"4.5 (Compatibility Profile) Mesa 22.3.6", 4.5},
                 {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(zyl::opengl::ParseGlVersion(c.text), c.version) << c.text;
}

TEST(GlExtensionText, PointSpriteCountsOnlyAsAWholeName) {
    const struct {
        const char *extensions;
        bool found;
    } cases[] = {{"GL_ARB_point_sprites GL_EXT_x", false},
                 {"GL_EXT_x GL_ARB_point_sprite", true},
                 {"GL_ARB_point_sprite", true},
                 {"GL_ARB_point_sprites GL_ARB_point_sprite GL_EXT_y", true},
                 {"XGL_ARB_point_sprite", false},
                 {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(zyl::opengl::HasPointSpriteExtension(c.extensions), c.found) << c.extensions;
}

// The table loaded from the canvas's context, with the names a test hides.
class AddOnsTest : public yvd_test::GlCanvasTest {
  protected:
    ~AddOnsTest() override { LoadWithout(""); }

    AddOns &LoadWithout(const std::string &prefix) {
        const platform::GlContext *context = &canvas.context;
        return AddOns::Load([context, prefix](const char *name) -> void * {
            if (!prefix.empty() && std::strncmp(name, prefix.c_str(), prefix.size()) == 0)
                return nullptr;
            return context->GetProcAddress(name);
        });
    }

    static std::array<GLfloat, 4> RasterPosition() {
        std::array<GLfloat, 4> position{};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position.data());
        return position;
    }
};

TEST_F(AddOnsTest, MesaOffersEveryGroup) {
    const AddOns &table = LoadWithout("");
    EXPECT_TRUE(table.hasActiveTexture);
    EXPECT_TRUE(table.hasWindowPos);
    EXPECT_TRUE(table.hasShaderObjects);
    EXPECT_TRUE(table.HasFrameBufferObjects());
    EXPECT_TRUE(table.hasPointSprites);
    EXPECT_GE(table.glVersion, 1.2);
    EXPECT_EQ(table.clampMode, GL_CLAMP_TO_EDGE);
    EXPECT_EQ(table.glVersionText, reinterpret_cast<const char *>(glGetString(GL_VERSION)));
    EXPECT_EQ(&AddOns::Get(), &table);
}

TEST_F(AddOnsTest, OneMissingEntryPointClearsOnlyItsGroup) {
    const AddOns &table = LoadWithout("glWindowPos3sv");
    EXPECT_FALSE(table.hasWindowPos);
    EXPECT_TRUE(table.hasShaderObjects);
    ASSERT_NE(table.glWindowPos2i, nullptr);
    EXPECT_TRUE(table.WindowPos2i(30, 40));
    EXPECT_EQ(RasterPosition()[0], 30);
    EXPECT_EQ(RasterPosition()[1], 40);
}

TEST_F(AddOnsTest, WindowPositionsFallBackToUnprojecting) {
    const AddOns &table = LoadWithout("glWindowPos");
    EXPECT_FALSE(table.hasWindowPos);
    canvas.view.SetViewMode(0);
    EXPECT_TRUE(table.WindowPos2i(30, 40));
    EXPECT_NEAR(RasterPosition()[0], 30, 1e-3);
    EXPECT_NEAR(RasterPosition()[1], 40, 1e-3);
    EXPECT_FALSE(table.WindowPos2i(-500, 40));
    GLboolean valid = GL_TRUE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    EXPECT_EQ(valid, GL_FALSE);
}

TEST_F(AddOnsTest, MissingGroupsMakeTheirCallsNoOps) {
    const AddOns &table = LoadWithout("glActiveTexture");
    EXPECT_FALSE(table.hasActiveTexture);
    EXPECT_FALSE(LoadWithout("glBindFramebuffer").HasFrameBufferObjects());

    const AddOns &withoutShaders = LoadWithout("glUniform");
    EXPECT_FALSE(withoutShaders.hasShaderObjects);
    withoutShaders.Uniform1i(0, 1);
    withoutShaders.Uniform2f(0, 1, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // A shader that was never compiled has no log to give.
    const AddOns &full = LoadWithout("");
    const GLhandleARB shader = full.glCreateShaderObjectARB(GL_VERTEX_SHADER_ARB);
    std::string log = "kept";
    full.GetInfoLog(shader, log);
    EXPECT_EQ(log, "kept");
    const GLhandleARB broken = full.glCreateShaderObjectARB(GL_VERTEX_SHADER_ARB);
    const char *source = "void main() { nonsense }";
    full.glShaderSourceARB(broken, 1, &source, nullptr);
    full.glCompileShaderARB(broken);
    full.GetInfoLog(broken, log);
    EXPECT_NE(log, "kept");
    EXPECT_FALSE(log.empty());
    full.glDeleteObjectARB(shader);
    full.glDeleteObjectARB(broken);
}

} // namespace
