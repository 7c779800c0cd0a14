#include "shared/general/gl/gnDrawMarker.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using Calls = std::vector<std::string>;

class MarkerTest : public yvd_test::GlCanvasTest {
  protected:
    MarkerTest() : GlCanvasTest(100, 100) { yvd_test::StartInkPicture(); }

    // The vertices a marker at (50, 60) sends to GL.
    static Calls Vertices(int shape, int size) {
        const double point[2] = {50, 60};
        StartGlCallLog();
        gnDrawMarker(point, shape, size);
        Calls vertices;
        for (const std::string &call : GlCallLog())
            if (call.rfind("glVertex", 0) == 0)
                vertices.push_back(call);
        return vertices;
    }

    // Width and height of the lit pixels.
    static std::array<int, 2> InkSize() {
        const auto box = yvd_test::GlInkBox(100, 100);
        return {box[2] - box[0] + 1, box[3] - box[1] + 1};
    }
};

TEST_F(MarkerTest, OddSizesSpanTwiceTheHalfInOutlines) {
    EXPECT_EQ(Vertices(6, 7), (Calls{"glVertex2d(47,57)", "glVertex2d(53,57)", "glVertex2d(53,57)",
                                     "glVertex2d(53,63)", "glVertex2d(53,63)", "glVertex2d(47,63)",
                                     "glVertex2d(47,63)", "glVertex2d(47,57)"}));
    EXPECT_EQ(Vertices(3, 7),
              (Calls{"glVertex2d(50,57)", "glVertex2d(53,63)", "glVertex2d(47,63)"}));
    EXPECT_EQ(Vertices(9, 7), (Calls{"glVertex2d(47,57)", "glVertex2d(53,63)", "glVertex2d(53,57)",
                                     "glVertex2d(47,63)"}));
    EXPECT_TRUE(Vertices(10, 7).empty());

    // The filled square is the whole size wide.
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(Vertices(1, 7), (Calls{"glVertex2d(47,57)", "glVertex2d(54,57)", "glVertex2d(54,64)",
                                     "glVertex2d(47,64)"}));
    EXPECT_EQ(InkSize(), (std::array{7, 7}));

    // Size 1: the outlines collapse onto the point.
    for (const std::string &vertex : Vertices(7, 1))
        EXPECT_EQ(vertex, "glVertex2d(50,60)");
}

TEST_F(MarkerTest, TheCircleIsAsWideAsTheMarker) {
    const double point[2] = {50, 60};
    gnDrawMarker(point, 5, 7);
    const auto seven = InkSize();
    for (int extent : seven) {
        EXPECT_GE(extent, 7);
        EXPECT_LE(extent, 9);
    }
    glClear(GL_COLOR_BUFFER_BIT);
    gnDrawMarker(point, 5, 21);
    EXPECT_GE(InkSize()[0], 21);
    EXPECT_LE(InkSize()[0], 23);
}

} // namespace
