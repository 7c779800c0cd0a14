#include "Shared1/opengl/GLListWrapper.h"

#include "Shared1/latlon/Transformers.h"
#include "Shared1/opengl/View.h"

#include <GL/gl.h>

namespace zyl::opengl {

GLListWrapper::GLListWrapper() : m_transform(std::make_shared<transformer::NullTransform>()) {}

GLListWrapper::~GLListWrapper() {
    if (m_listName == 0)
        return;
    if (m_openPrimitive != NO_PRIMITIVE)
        glEnd();
    glDeleteLists(m_listName, 1);
}

void GLListWrapper::BeginList() {
    if (m_listName == 0)
        m_listName = glGenLists(1);
    glNewList(m_listName, GL_COMPILE);
    m_batchCount = 0;
}

void GLListWrapper::EndList() {
    if (m_listName == 0)
        return;
    EndPrimitive();
    glEndList();
}

void GLListWrapper::BeginPrimitive(unsigned mode) {
    EndPrimitive();
    m_openPrimitive = mode;
    glBegin(mode);
}

void GLListWrapper::EndPrimitive() {
    if (m_openPrimitive != NO_PRIMITIVE) {
        glEnd();
        m_openPrimitive = NO_PRIMITIVE;
    }
    m_batchCount = 0;
}

void GLListWrapper::AddVertex(Pt3d &point) {
    m_transform->Transform(point);
    if (m_batchCount >= m_batchLimit) {
        glEnd();
        glBegin(m_openPrimitive);
        m_batchCount = 0;
    }
    ++m_batchCount;
    if (m_trackExtents)
        m_extents.AddPoint(point);
    Pt3d sent = point;
    if (vwHasCurrentView())
        vwSubtractViewOffset(sent);
    glVertex3d(sent.x, sent.y, sent.z);
}

void GLListWrapper::SetTransform(std::shared_ptr<transformer::Points> transform) {
    m_transform = std::move(transform);
}

} // namespace zyl::opengl
