#include "Shared1/opengl/ArrayBase.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>

namespace zyl::vtx_arr {

bool ModeEnablesVertices(int mode) { return mode == 0 || (mode >= 4 && mode <= 8); }

bool ModeEnablesNormals(int mode) {
    return mode == 1 || mode == 4 || mode == 5 || mode == 6 || mode == 9 || mode == 10;
}

bool ModeEnablesTexCoords(int mode) { return mode == 2 || mode == 5 || mode == 7 || mode == 9; }

float Vtx_1F_3F_3F::NormalizeNormal() {
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length != 0.0f && length != 1.0f) {
        nx /= length;
        ny /= length;
        nz /= length;
    }
    return length;
}

void BeginVertexBlockDraw(const Vtx_1F_3F_3F *first, int mode) {
    constexpr GLsizei stride = sizeof(Vtx_1F_3F_3F);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (ModeEnablesVertices(mode)) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, stride, &first->x);
    }
    if (ModeEnablesNormals(mode)) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, stride, &first->nx);
    }
    if (ModeEnablesTexCoords(mode)) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(1, GL_FLOAT, stride, &first->s);
    }
}

void ArrayBase::SetNoData(float a, float b) {
    m_noDataB = b;
    m_noDataA = a;
    m_noData = true;
}

} // namespace zyl::vtx_arr
