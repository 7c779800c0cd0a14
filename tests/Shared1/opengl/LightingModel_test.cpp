#include "Shared1/lighting/LightingScheme.h"
#include "Shared1/opengl/LightingModel.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

namespace {

using zyl::opengl::LightingModel;
using Rgba = std::array<GLfloat, 4>;

Rgba LightValue(GLenum light, GLenum name) {
    Rgba value{};
    glGetLightfv(light, name, value.data());
    return value;
}

class LightingModelTest : public yvd_test::GlCanvasTest {
  protected:
    LightingModelTest() {
        LightingModel::SetActorPropertiesHook(
            [this](const LightingModel::ActorProperties &p) { actors = p; });
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    ~LightingModelTest() override { LightingModel::SetActorPropertiesHook(nullptr); }

    LightingModel model;
    std::optional<LightingModel::ActorProperties> actors;
};

TEST_F(LightingModelTest, ANewModelSwitchesLightingOff) {
    glEnable(GL_LIGHTING);
    model.Apply();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(LightValue(GL_LIGHT0, GL_AMBIENT), (Rgba{1, 1, 1, 1}));
    ASSERT_TRUE(actors);
    EXPECT_FALSE(actors->lighting);
    EXPECT_EQ((std::array{actors->ambient, actors->diffuse, actors->specular}),
              (std::array{1.0, 1.0, 0.0}));
}

TEST_F(LightingModelTest, OwnLightsReachGlAndTheActors) {
    model.SetLight(true, true, 0.3, 0.8, {0.0f, 0.0f}, true, 0.5, 0, true, nullptr);
    model.Apply();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(yvd_test::GlInteger(GL_SHADE_MODEL), GL_SMOOTH);
    EXPECT_EQ(LightValue(GL_LIGHT0, GL_AMBIENT), (Rgba{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(LightValue(GL_LIGHT0, GL_DIFFUSE), (Rgba{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(LightValue(GL_LIGHT0, GL_SPECULAR), (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(LightValue(GL_LIGHT0, GL_POSITION), (Rgba{0, 0, 1, 0}));
    EXPECT_EQ(yvd_test::GlInteger(GL_LIGHT_MODEL_COLOR_CONTROL), GL_SEPARATE_SPECULAR_COLOR);
    ASSERT_TRUE(actors);
    EXPECT_TRUE(actors->lighting);
    EXPECT_EQ(actors->interpolation, 1);
    EXPECT_EQ((std::array{actors->ambient, actors->diffuse, actors->specular}),
              (std::array{1.0, 1.0, 1.0}));
    EXPECT_EQ(actors->specularPower, 50);
}

TEST_F(LightingModelTest, LevelsAreClampedAndLightsAppended) {
    model.SetLight(false, false, 1.7, -0.2, {0.0f, 0.0f}, false, 3, 0, true, nullptr);
    bool on = true, smooth = true, specular = true, enabled = false;
    double ambient = 0, diffuse = 0, shininess = 0;
    LightingModel::DiscPosition position;
    model.GetLight(on, smooth, ambient, diffuse, position, specular, shininess, 0, &enabled);
    EXPECT_EQ((std::array{ambient, diffuse, shininess}), (std::array{1.0, 0.0, 1.0}));
    EXPECT_TRUE(enabled);
    model.SetLight(false, false, NAN, 0.5, {0.75f, 0.0f}, false, 0.5, 1, false, nullptr);
    EXPECT_EQ(model.LightCount(), 2u);
    model.GetLight(on, smooth, ambient, diffuse, position, specular, shininess, 1, &enabled);
    EXPECT_EQ(ambient, 0);
    EXPECT_FALSE(enabled);
    model.SetLight(false, false, 0.5, 0.5, {0.0f, 0.0f}, false, 0.5, 1, true, nullptr);
    model.GetLight(on, smooth, ambient, diffuse, position, specular, shininess, 1, &enabled);
    EXPECT_FALSE(enabled); // an existing light keeps its flag
    model.SetLight(false, false, 0.5, 0.5, {0.0f, 0.0f}, false, 0.5, 5, true, nullptr);
    EXPECT_EQ(model.LightCount(), 2u);
}

TEST(LightDisc, PointsBeyondTheFrontHalfStandBehind) {
    float direction[3];
    zyl::opengl::DiscPositionToDirection({0.75f, 0.0f}, direction);
    EXPECT_EQ(direction[0], 0.5f);
    EXPECT_EQ(direction[1], 0.0f);
    EXPECT_FLOAT_EQ(direction[2], -std::sqrt(0.75f));
    zyl::opengl::DiscPositionToDirection({0.0f, 0.25f}, direction);
    EXPECT_FLOAT_EQ(direction[2], std::sqrt(0.75f));
}

TEST_F(LightingModelTest, ASchemeTakesThePlaceOfTheModelsLights) {
    zyl::LightingScheme scheme;
    scheme.SetShininess(1.0);
    scheme.SetSmooth(false);
    scheme.Lights()[0].SetPosition({0, 0, 2});
    scheme.Lights()[0].SetSpecular(0.7);
    scheme.Lights()[1].SetEnable(true);
    model.SetLight(true, true, 0.3, 0.3, {0.0f, 0.0f}, true, 0.2, 0, true, &scheme);
    scheme.SetName("changed after"); // the model holds its own copy
    bool on = false, smooth = false, specular = true;
    double ambient = 0, diffuse = 0, shininess = 0;
    LightingModel::DiscPosition position;
    zyl::LightingScheme held;
    model.GetLight(on, smooth, ambient, diffuse, position, specular, shininess, 0, nullptr, &held);
    EXPECT_FALSE(specular);
    EXPECT_EQ(shininess, 1);
    EXPECT_EQ(held.GetName(), "");

    canvas.view.SetZMagnification(2);
    model.Apply();
    EXPECT_EQ(yvd_test::GlInteger(GL_SHADE_MODEL), GL_FLAT);
    EXPECT_EQ(LightValue(GL_LIGHT0, GL_POSITION), (Rgba{0, 0, 0.5f, 0}));
    EXPECT_EQ(LightValue(GL_LIGHT0, GL_AMBIENT), (Rgba{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(LightValue(GL_LIGHT0, GL_SPECULAR), (Rgba{0, 0, 0, 1}));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
    // The actors follow the model's own smooth flag.
    EXPECT_EQ(actors->interpolation, 1);
}

} // namespace
