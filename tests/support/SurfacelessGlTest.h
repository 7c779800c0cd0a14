#pragma once

#include "Shared1/opengl/GlProcessState.h"
#include "platform/gl/SurfacelessGlContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace yvd_test {

// A test with its own current EGL context of 64 x 64 pixels and the display
// layer's process-wide values as at start.
class SurfacelessGlTest : public ::testing::Test {
  protected:
    SurfacelessGlTest() : m_context(64, 64) {
        m_context.MakeCurrent();
        zyl::opengl::ResetGlState();
    }
    ~SurfacelessGlTest() override { m_context.DoneCurrent(); }

    static GLint GetInteger(GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    }
    static std::array<GLfloat, 16> ModelViewMatrix() {
        std::array<GLfloat, 16> matrix{};
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix.data());
        return matrix;
    }
    static std::array<unsigned char, 4> ReadPixel(int x, int y) {
        std::array<unsigned char, 4> pixel{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    platform::SurfacelessGlContext m_context;
};

} // namespace yvd_test
