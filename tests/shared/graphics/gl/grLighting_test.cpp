#include "Shared1/lighting/LightingScheme.h"
#include "shared/graphics/gl/grLighting.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using zyl::opengl::LightingModel;
using Rgba = std::array<GLfloat, 4>;

class PenLightingTest : public yvd_test::GlCanvasTest {
  protected:
    ~PenLightingTest() override { LightingModel::Instance() = LightingModel(); }

    static Rgba MaterialSpecular() {
        Rgba value{};
        glGetMaterialfv(GL_FRONT, GL_SPECULAR, value.data());
        return value;
    }
};

TEST_F(PenLightingTest, PresetsAddSideLightsAndTheirExponent) {
    grSetLights(true, true, 0.3, 0.8, {0.0f, 0.0f}, true, 0.9, 0, true, 2, nullptr);
    bool on = false, smooth = false, specular = true, lightOn = false;
    double ambient = 0, diffuse = 0, exponent = 0;
    LightingModel::DiscPosition position;
    grGetLight(on, smooth, ambient, diffuse, position, specular, exponent, 2, &lightOn);
    EXPECT_EQ((std::array{ambient, diffuse, exponent}), (std::array{0.1, 0.7, 0.5}));
    EXPECT_EQ(position, (LightingModel::DiscPosition{0.0f, -1.0f}));
    EXPECT_TRUE(lightOn);
    EXPECT_FALSE(specular);
    EXPECT_TRUE(on);
    EXPECT_TRUE(grGetSpecular());

    grApplyLighting();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT2));
    grApplySpecular();
    EXPECT_EQ(MaterialSpecular(), (Rgba{1, 1, 1, 1}));
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_EQ(shininess, 64);
    grResetSpecular();
    EXPECT_EQ(MaterialSpecular(), (Rgba{0, 0, 0, 1}));

    grDisableLighting();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(grIsLightingOn());
}

TEST_F(PenLightingTest, SpecularNeedsTheModelOn) {
    grSetLights(false, false, 0.3, 0.8, {0.0f, 0.0f}, true, 0.9, 0, true, 0, nullptr);
    grApplySpecular();
    EXPECT_EQ(MaterialSpecular(), (Rgba{0, 0, 0, 1}));

    zyl::LightingScheme scheme;
    scheme.SetName("side light");
    grSetLights(true, false, 0.3, 0.8, {0.0f, 0.0f}, true, 0.9, 0, true, 0, &scheme);
    zyl::LightingScheme read;
    bool on = false;
    grGetLightingScheme(read, on);
    EXPECT_EQ(read.GetName(), "side light");
    EXPECT_TRUE(on);
}

} // namespace
