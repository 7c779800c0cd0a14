#include "platform/gl/SurfacelessGlContext.h"
#include "support/HalfRedScene.h"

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

    const GLuint list = yvd_test::CompileHalfRedList();
    ASSERT_NE(list, 0u);
    yvd_test::DrawHalfRedScene(list);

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
