#include "shared/graphics/gl/grTessellation.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::GlPixel;
using yvd_test::StartGlCallLog;
using TessRgba = std::array<unsigned char, 4>;

class TessellationTest : public yvd_test::GlCanvasTest {
  protected:
    TessellationTest() : GlCanvasTest(100, 100) { yvd_test::StartInkPicture(); }

    const std::vector<Pt3d> outer{{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}};
    const std::vector<std::vector<Pt3d>> holes{
        {{40, 40, 0}, {60, 40, 0}, {60, 60, 0}, {40, 60, 0}}};
};

TEST_F(TessellationTest, AHoleStaysEmptyWhenFilledAndMakesASecondLoopWhenOutlined) {
    grDrawPolygonWithHoles(outer, {}, holes, {}, true);
    EXPECT_EQ(GlPixel(20, 20), (TessRgba{255, 255, 255, 255}));
    EXPECT_EQ(GlPixel(50, 50), (TessRgba{0, 0, 0, 255}));
    EXPECT_EQ(GlPixel(95, 50), (TessRgba{0, 0, 0, 255}));

    StartGlCallLog();
    grDrawPolygonWithHoles(outer, {}, holes, {}, false);
    EXPECT_EQ(CountGlCalls("glBegin(" + std::to_string(GL_LINE_LOOP) + ")"), 2);
    EXPECT_EQ(CountGlCalls("glVertex"), 0);

    StartGlCallLog();
    grDrawPolygonWithHoles({{1, 1, 0}}, {}, {}, {}, true);
    EXPECT_TRUE(GlCallLog().empty());
}

TEST_F(TessellationTest, CrossingEdgesAreJoinedThroughCombinedVertices) {
    // A bow tie: its edges cross at (50, 50), where the combine callback
    // makes a vertex; the two triangles both reach it.
    const std::vector<Pt3d> bowTie{{10, 10, 0}, {90, 90, 0}, {90, 10, 0}, {10, 90, 0}};
    grDrawPolygonWithHoles(bowTie, {}, {}, {}, true);
    EXPECT_EQ(GlPixel(20, 50), (TessRgba{255, 255, 255, 255}));
    EXPECT_EQ(GlPixel(80, 50), (TessRgba{255, 255, 255, 255}));
    EXPECT_EQ(GlPixel(50, 20), (TessRgba{0, 0, 0, 255}));
}

TEST(TessellationNormals, NormalsAreUnitAndDropTinyComponents) {
    const struct {
        Pt3d in;
        Pt3d out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{3, 0, 4}, {0.6, 0, 0.8}},
        {{1e-9, 0, 2}, {0, 0, 1}},
    };
    for (const auto &c : cases) {
        Pt3d v = c.in;
        grNormalize(v);
        EXPECT_EQ(v, c.out);
    }
    Pt3d normal;
    grTriangleNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, normal);
    EXPECT_EQ(normal, Pt3d(0, 0, 1));
    const Pt3d clockwise[3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    grTriangleNormalOf(clockwise, normal);
    EXPECT_EQ(normal, Pt3d(0, 0, -1));
}

} // namespace
