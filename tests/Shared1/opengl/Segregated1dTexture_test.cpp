#include "Shared1/opengl/Segregated1dTexture.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyl::zyl_graphics::Segregated1dTexture;
using TexelRgba = Segregated1dTexture::Rgba;
using TextureInContextTest = yvd_test::GlCanvasTest;

class TextureLocations : public testing::Test {
  protected:
    void SetUp() override { Segregated1dTexture::m_max_tex_size = 1024; }
};

std::vector<std::uint32_t> LocationsOf(Segregated1dTexture &texture) {
    texture.ComputeLocations();
    std::vector<std::uint32_t> locations;
    for (const auto &point : texture.Points())
        locations.push_back(point.location);
    return locations;
}

TEST_F(TextureLocations, TexelsAreSharedByTheIntervalsShareOfTheRange) {
    const struct {
        std::vector<double> values;
        std::vector<std::uint32_t> locations;
    } cases[] = {
        {{10, 0}, {1, 1022}},
        {{0, 5, 5.1, 10}, {1, 512, 522, 1022}},
        {{5, 5.1, 5.5, 10, 15, 100}, {1, 2, 6, 54, 108, 1022}},
        {{0, 1, 2, 3}, {1, 341, 682, 1022}},
        {{4, 4}, {1, 1022}},
        {{4}, {1022}},
    };
    for (const auto &c : cases) {
        Segregated1dTexture texture;
        for (const double value : c.values)
            texture.AddPoint(value, {0, 0, 0, 255});
        EXPECT_EQ(LocationsOf(texture), c.locations) << c.values.size();
    }
}

TEST_F(TextureLocations, ValuesMapToTextureCoordinates) {
    struct Probe {
        double value;
        double coordinate;
    };
    const struct {
        std::vector<double> values;
        int mode;
        bool fill;
        std::vector<Probe> probes;
    } cases[] = {
        {{0, 10}, 0, true, {{5, 0.4995}, {7.5, 0.7487}}},
        {{0, 5, 5.1, 10}, 0, true, {{2.5, 0.2504}, {5.05, 0.5048}, {7.5, 0.7489}}},
        {{5, 5.1, 5.5, 10, 15, 100},
         0,
         true,
         {{2.5, -0.0252}, {120, 1.2079}, {5.4, 0.0048}, {5.6, 0.0069}}},
        {{0, 0.1, 100},
         1,
         false,
         {{-1, -0.0090},
          {-0.0001, 0},
          {0, 0.0019},
          {0.05, 0.0009},
          {0.1, 0.0020},
          {50, 0.4995},
          {100, 0.9980},
          {100.0001, 1},
          {200, 1.9951}}},
        {{0, 0.1, 100},
         1,
         true,
         {{-1, -0.0090},
          {-0.0001, 0.0009},
          {0, 0.0009},
          {0.05, 0.0009},
          {0.1, 0.0020},
          {50, 0.4995},
          {100, 0.9980},
          {100.0001, 0.9980},
          {200, 1.9951}}},
        {{0, 10}, 2, true, {{5, 0}, {-3, 0}}},
    };
    for (const auto &c : cases) {
        Segregated1dTexture texture;
        for (const double value : c.values)
            texture.AddPoint(value, {0, 0, 0, 255});
        texture.SetMode(c.mode);
        texture.SetFillAbove(c.fill);
        texture.SetFillBelow(c.fill);
        texture.ComputeLocations();
        for (const Probe &probe : c.probes)
            EXPECT_NEAR(texture.FindLocationInTexture(probe.value), probe.coordinate, 0.0001)
                << c.values.size() << " points, mode " << c.mode << ", value " << probe.value;
    }
    Segregated1dTexture single;
    single.AddPoint(3, {});
    EXPECT_EQ(single.FindLocationInTexture(3), 0);
}

TEST_F(TextureLocations, TransparencyAndTheImage) {
    Segregated1dTexture texture;
    for (const auto &[percent, alpha] : {std::pair{0.0, 255}, {100.0, 0}, {50.0, 127}}) {
        texture.SetTransparency(percent);
        EXPECT_EQ(texture.Alpha(), alpha);
    }
    texture.AddPoint(0, {0, 0, 0, 255});
    texture.AddPoint(10, {200, 100, 0, 255});
    texture.SetFillAbove(false);
    texture.BuildTexels();
    const auto &texels = texture.Texels();
    ASSERT_EQ(texels.size(), 1024u);
    // Alpha 127 everywhere, a smooth blend between the end colours.
    EXPECT_EQ(texels[1], (TexelRgba{0, 0, 0, 127}));
    EXPECT_EQ(texels[0], texels[1]);
    EXPECT_EQ(texels[1022], (TexelRgba{200, 100, 0, 127}));
    EXPECT_EQ(texels[1023], (TexelRgba{200, 100, 0, 0}));
    EXPECT_NEAR(texels[512][0], 100, 1);

    Segregated1dTexture solid;
    solid.SetMode(1);
    solid.AddPoint(0, {10, 20, 30, 255});
    solid.AddPoint(1, {90, 90, 90, 255});
    solid.AddPoint(2, {250, 250, 250, 255});
    solid.BuildTexels();
    EXPECT_EQ(solid.Texels()[510], (TexelRgba{10, 20, 30, 255}));
    EXPECT_EQ(solid.Texels()[513], (TexelRgba{90, 90, 90, 255}));
}

TEST_F(TextureInContextTest, BindingPushesOnceAndUploadsTheRamp) {
    Segregated1dTexture::m_max_tex_size = 1024;
    Segregated1dTexture texture;
    texture.AddPoint(0, {255, 0, 0, 255});
    texture.AddPoint(1, {0, 0, 255, 255});
    yvd_test::StartGlCallLog();
    texture.Bind();
    texture.Bind();
    EXPECT_TRUE(texture.IsBound());
    std::vector<TexelRgba> uploaded(1024);
    glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_UNSIGNED_BYTE, uploaded.data());
    texture.Unbind();
    EXPECT_FALSE(texture.IsBound());
    EXPECT_EQ(
        yvd_test::CountGlCalls("glPushAttrib(" + std::to_string(GL_TEXTURE_BIT | GL_ENABLE_BIT)),
        1);
    EXPECT_EQ(yvd_test::CountGlCalls("glPopAttrib"), 1);
    EXPECT_EQ(uploaded[0], (TexelRgba{255, 0, 0, 255}));
    EXPECT_EQ(uploaded[1023], (TexelRgba{0, 0, 255, 255}));

    Segregated1dTexture empty;
    empty.Bind();
    glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_UNSIGNED_BYTE, uploaded.data());
    empty.Unbind();
    EXPECT_EQ(uploaded[0], (TexelRgba{255, 255, 255, 255}));
    EXPECT_EQ(uploaded[700], (TexelRgba{255, 255, 255, 255}));
}

} // namespace
