#include "Shared1/opengl/LightingModel.h"
#include "Shared1/opengl/Segregated1dTexture.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grShapes.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using Calls = std::vector<std::string>;

class PolygonTest : public yvd_test::GlCanvasTest {
  protected:
    PolygonTest() : GlCanvasTest(100, 100) { yvd_test::StartInkPicture(); }
    ~PolygonTest() override { SetSmoothShading(false); }

    static void SetSmoothShading(bool smooth) {
        auto &model = zyl::opengl::LightingModel::Instance();
        bool on = false, ignoredSmooth = false, specular = false;
        double ambient = 0, diffuse = 0, shininess = 0;
        zyl::opengl::LightingModel::DiscPosition position;
        model.GetLight(on, ignoredSmooth, ambient, diffuse, position, specular, shininess, 0);
        model.SetLight(on, smooth, ambient, diffuse, position, specular, shininess, 0, true,
                       nullptr);
    }

    static std::array<float, 4> GlColour() {
        std::array<float, 4> colour{};
        glGetFloatv(GL_CURRENT_COLOR, colour.data());
        return colour;
    }

    // A square of world units 20 to 60, which the reset view shows on the
    // same pixels.
    const Pt3d square[4] = {{20, 20, 0}, {60, 20, 0}, {60, 60, 0}, {20, 60, 0}};
    const Pt3d normals[5] = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}};
};

TEST_F(PolygonTest, BatchFollowsVertexCountAndFilledFlag) {
    struct Case {
        int n;
        bool filled;
        GLenum begin;
        GLint mode;
    };
    const Pt3d pentagon[5] = {{0, 0, 0}, {4, 0, 0}, {5, 3, 0}, {2, 5, 0}, {-1, 3, 0}};
    for (const Case &c :
         {Case{3, true, GL_TRIANGLES, GL_FILL}, Case{3, false, GL_TRIANGLES, GL_LINE},
          Case{4, true, GL_QUADS, GL_FILL}, Case{4, false, GL_QUADS, GL_LINE},
          Case{5, true, GL_POLYGON, GL_FILL}, Case{5, false, GL_POLYGON, GL_LINE}}) {
        SCOPED_TRACE(c.n * 2 + c.filled);
        StartGlCallLog();
        grDrawPolygon3D(c.n, pentagon, nullptr, 0, nullptr, false, c.filled);
        EXPECT_EQ(GlCallLog().front(), "glBegin(" + std::to_string(c.begin) + ")");
        EXPECT_EQ(CountGlCalls("glVertex3d"), c.n);
        EXPECT_EQ(GlCallLog().back(), "glEnd()");
        GLint modes[2] = {};
        glGetIntegerv(GL_POLYGON_MODE, modes);
        EXPECT_EQ(modes[0], c.mode);
        EXPECT_EQ(zyl::opengl::GlState().openPrimitive, 0);
    }
}

TEST_F(PolygonTest, ColourModeZeroFillsInTheGlColourAndLeavesIt) {
    glColor3ub(0, 255, 0);
    const auto before = GlColour();
    grFillPolygon3D(4, square, nullptr, 0, nullptr, false, true);
    EXPECT_EQ(GlColour(), before);
    EXPECT_EQ(yvd_test::GlPixel(40, 40), (std::array<unsigned char, 4>{0, 255, 0, 255}));
    EXPECT_EQ(yvd_test::GlPixel(70, 40), (std::array<unsigned char, 4>{0, 0, 0, 255}));
}

TEST_F(PolygonTest, ColourModesColourPolygonOrVerticesAndKeepThePenColour) {
    grSetColorRGB({0, 0, 255, 0});
    const zyl::Color4 red{255, 0, 0, 0};
    grFillPolygon3D(4, square, nullptr, 1, &red, false, true);
    EXPECT_EQ(yvd_test::GlPixel(40, 40), (std::array<unsigned char, 4>{255, 0, 0, 255}));

    const zyl::Color4 perVertex[4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 200, 0, 0}, {0, 200, 0, 0}};
    grFillPolygon3D(4, square, nullptr, 2, perVertex, false, true);
    EXPECT_LT(yvd_test::GlPixel(40, 22)[1], yvd_test::GlPixel(40, 58)[1]);
    EXPECT_EQ(yvd_test::GlPixel(40, 40)[0], 0);

    zyl::Color4 pen;
    grGetColorRGB(pen);
    EXPECT_EQ(pen, (zyl::Color4{0, 0, 255, 0}));
}

TEST_F(PolygonTest, FlatShadingTakesTheFaceNormalAndSmoothOneNormalPerVertex) {
    StartGlCallLog();
    grDrawPolygon3D(4, square, normals, 0, nullptr, true, true);
    EXPECT_EQ(CountGlCalls("glNormal3d"), 1);
    EXPECT_EQ(GlCallLog()[1], "glNormal3d(0,0,5)");

    SetSmoothShading(true);
    StartGlCallLog();
    grDrawPolygon3D(4, square, normals, 0, nullptr, true, true);
    EXPECT_EQ(CountGlCalls("glNormal3d"), 4);
    EXPECT_EQ(GlCallLog()[1], "glNormal3d(0,0,1)");

    StartGlCallLog();
    grDrawPolygon3D(4, square, normals, 0, nullptr, false, true);
    EXPECT_EQ(CountGlCalls("glNormal3d"), 0);
}

// A quad over pixels 20 to 60 whose left side has the value 0 and right side
// 10, under a solid two-colour ramp: red below 5, blue above.
class ContourPolygonTest : public PolygonTest {
  protected:
    ContourPolygonTest() {
        zyl::zyl_graphics::Segregated1dTexture::m_max_tex_size = 1024;
        auto texture = std::make_shared<zyl::zyl_graphics::Segregated1dTexture>();
        texture->SetMode(1);
        texture->AddPoint(0, {255, 0, 0, 255});
        texture->AddPoint(5, {0, 0, 255, 255});
        texture->AddPoint(10, {0, 0, 255, 255});
        grSetContourTexture(texture);
    }
    ~ContourPolygonTest() override { grSetContourTexture(nullptr); }

    const double quad[4][4] = {{20, 20, 0, 0}, {60, 20, 0, 10}, {60, 60, 0, 10}, {20, 60, 0, 0}};
};

TEST_F(ContourPolygonTest, TheRampColoursTheFillByValue) {
    EXPECT_EQ(grBeginContourTexture(), 1);
    grDrawContourPolygon3D(4, quad, nullptr, 0, nullptr, 0, false);
    grEndContourTexture();
    EXPECT_EQ(yvd_test::GlPixel(25, 40), (std::array<unsigned char, 4>{255, 0, 0, 255}));
    EXPECT_EQ(yvd_test::GlPixel(55, 40), (std::array<unsigned char, 4>{0, 0, 255, 255}));
    EXPECT_EQ(yvd_test::GlPixel(70, 40), (std::array<unsigned char, 4>{0, 0, 0, 255}));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_1D));
}

TEST_F(ContourPolygonTest, ABoundTextureFillsOutlinesInWhite) {
    const zyl::Color4 green{0, 255, 0, 0};
    grBeginContourTexture();
    StartGlCallLog();
    grDrawPolygon3D(4, square, nullptr, 1, &green, false, false);
    EXPECT_EQ(GlCallLog().front(), "glBegin(" + std::to_string(GL_QUADS) + ")");
    GLint modes[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
    EXPECT_EQ(GlColour(), (std::array<float, 4>{1, 1, 1, 1}));
    grEndContourTexture();
    StartGlCallLog();
    grDrawPolygon3D(4, square, nullptr, 1, &green, false, false);
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_LINE);
}

TEST_F(ContourPolygonTest, ManyTrianglesGoInOneBatchUnderATextureAndEachAloneWithout) {
    // The quad as two triangles: its left half red, its right half blue.
    const std::array<double, 4> corners[6] = {{20, 20, 0, 0}, {60, 20, 0, 10}, {60, 60, 0, 10},
                                              {20, 20, 0, 0}, {60, 60, 0, 10}, {20, 60, 0, 0}};
    grBeginContourTexture();
    StartGlCallLog();
    grDrawContourTriangles3D(2, corners);
    EXPECT_EQ(CountGlCalls("glBegin(" + std::to_string(GL_TRIANGLES) + ")"), 1);
    EXPECT_EQ(CountGlCalls("glEnd"), 1);
    grEndContourTexture();
    EXPECT_EQ(yvd_test::GlPixel(25, 40), (std::array<unsigned char, 4>{255, 0, 0, 255}));
    EXPECT_EQ(yvd_test::GlPixel(55, 40), (std::array<unsigned char, 4>{0, 0, 255, 255}));

    StartGlCallLog();
    grDrawContourTriangles3D(2, corners);
    EXPECT_EQ(CountGlCalls("glBegin("), 2);
}

} // namespace
