#pragma once

#include <GL/gl.h>

namespace yvd_test {

// Compiles a display list that paints the left half of the view red; drawn
// over a blue clear it gives two colours to read back.
inline GLuint CompileHalfRedList() {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glColor3ub(255, 0, 0);
    glBegin(GL_QUADS);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(0.0f, -1.0f);
    glVertex2f(0.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glEndList();
    return list;
}

// Clears to blue and calls the list with identity matrices.
inline void DrawHalfRedScene(GLuint list) {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCallList(list);
    glFinish();
}

} // namespace yvd_test
