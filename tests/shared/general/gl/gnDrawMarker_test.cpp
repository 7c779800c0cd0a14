#include "shared/general/gl/gnDrawMarker.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using Calls = std::vector<std::string>;

class MarkerTest : public yvd_test::GlCanvasTest {
  protected:
    MarkerTest() : GlCanvasTest(100, 100) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glColor3ub(255, 255, 255);
    }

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
        std::vector<unsigned char> rgba(100 * 100 * 4);
        glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int left = 100, right = -1, bottom = 100, top = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (rgba[(y * 100 + x) * 4] > 127) {
                    left = std::min(left, x), right = std::max(right, x);
                    bottom = std::min(bottom, y), top = std::max(top, y);
                }
        return {right - left + 1, top - bottom + 1};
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
