#pragma once

#include <GL/gl.h>

#include <array>

namespace yvd_test {

inline GLint GlInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// RGBA of one pixel of the read buffer; y from the bottom.
inline std::array<unsigned char, 4> GlPixel(int x, int y) {
    std::array<unsigned char, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

inline std::array<GLfloat, 16> GlMatrix(GLenum name) {
    std::array<GLfloat, 16> matrix{};
    glGetFloatv(name, matrix.data());
    return matrix;
}

} // namespace yvd_test
