#pragma once

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <vector>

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

// A black picture to draw white ink on, depth tests off.
inline void StartInkPicture() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glColor3ub(255, 255, 255);
}

// The box of the inked pixels of the read buffer's width x height corner:
// left, bottom, right, top with rows from the bottom; right below left when
// there is no ink.
inline std::array<int, 4> GlInkBox(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::array<int, 4> box{width, height, -1, -1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[(static_cast<std::size_t>(y) * width + x) * 4] > 127)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                       std::max(box[3], y)};
    return box;
}

} // namespace yvd_test
