#include "Shared1/opengl/primitives/Vertices.h"

#include <GL/gl.h>

#include <iostream>

namespace zyl::opengl::primitives {

bool Vertices::SendToGL() {
    for (const VertexFloat &vertex : m_vertices) {
        const VertexFlags &flags = vertex.Flags();
        if (flags.Texture()) {
            glTexCoord2f(vertex.Tex()[0], vertex.Tex()[1]);
            if (m_trace)
                *m_trace << " tx=" << vertex.Tex()[0] << " ty=" << vertex.Tex()[1];
        }
        if (flags.Normal()) {
            glNormal3f(vertex.Nrm()[0], vertex.Nrm()[1], vertex.Nrm()[2]);
            if (m_trace)
                *m_trace << " nx=" << vertex.Nrm()[0] << " ny=" << vertex.Nrm()[1]
                         << " nz=" << vertex.Nrm()[2];
        }
        if (flags.Color()) {
            glColor4ubv(vertex.Col().data());
            if (m_trace)
                *m_trace << " cr=" << int(vertex.Col()[0]) << " cg=" << int(vertex.Col()[1])
                         << " cb=" << int(vertex.Col()[2]) << " ca=" << int(vertex.Col()[3]);
        }
        glVertex3f(vertex.Loc().x, vertex.Loc().y, vertex.Loc().z);
        if (m_trace)
            *m_trace << " vx=" << vertex.Loc().x << " vy=" << vertex.Loc().y
                     << " vz=" << vertex.Loc().z << ",";
    }
    m_vertices.clear();
    return false;
}

} // namespace zyl::opengl::primitives
