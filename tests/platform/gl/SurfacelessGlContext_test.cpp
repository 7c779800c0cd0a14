#include "platform/gl/SurfacelessGlContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using Pixel = std::array<unsigned char, 4>;

Pixel ReadPixel(int x, int y) {
    Pixel pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

TEST(SurfacelessGlContext, DrawsAnOpenGl1DisplayListAndReadsItBack) {
    platform::SurfacelessGlContext context(64, 48);
    context.MakeCurrent();
    EXPECT_FALSE(context.Renderer().empty());

    // A red square over the left half of the view, in a display list.
    const GLuint list = glGenLists(1);
    ASSERT_NE(list, 0u);
    glNewList(list, GL_COMPILE);
    glColor3ub(255, 0, 0);
    glBegin(GL_QUADS);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(0.0f, -1.0f);
    glVertex2f(0.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glEndList();

    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCallList(list);
    glFinish();

    EXPECT_EQ(ReadPixel(10, 24), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(50, 24), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteLists(list, 1);
    context.DoneCurrent();
}

TEST(SurfacelessGlContext, RefusesAnEmptySize) {
    EXPECT_THROW(platform::SurfacelessGlContext(0, 10), std::invalid_argument);
}

} // namespace
