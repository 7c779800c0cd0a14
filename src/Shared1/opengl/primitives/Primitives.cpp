#include "Shared1/opengl/primitives/Primitives.h"

#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>

#include <algorithm>
#include <iostream>

namespace zyl::opengl::primitives {

Primitive::Primitive(const dsp_att::AttributeSet &attributes, unsigned mode, int batchLimit)
    : m_attributes(attributes), m_batchLimit(batchLimit), m_mode(mode),
      m_extentsToken(std::make_shared<char>()) {}

Primitive::~Primitive() {
    if (!m_first) {
        grAddToListExtents(m_minimum);
        grAddToListExtents(m_maximum);
        if (m_maximumOutput)
            *m_maximumOutput = m_maximum;
        if (m_minimumOutput)
            *m_minimumOutput = m_minimum;
    }
    try {
        Flush();
    } catch (...) {
        // A destructor must not throw; what could not be drawn is dropped.
    }
}

void Primitive::SetTraceStream(std::iostream *trace) {
    m_trace = trace;
    m_vertices.SetTraceStream(trace);
    m_attributes.SetTraceStream(trace);
}

void Primitive::EmitVertex() {
    AddVertex(m_current);
    m_current.Flags().Clear();
}

void Primitive::EmitVertex(const Pt3d &location) {
    m_current.SetLocation(location);
    EmitVertex();
}

void Primitive::AddVertex(const Vertex &vertex) {
    const Pt3d &location = vertex.Loc();
    if (m_extentsToken.use_count() == 1) {
        if (m_first) {
            m_minimum = m_maximum = location;
            m_first = false;
        } else {
            m_minimum = Pt3d(std::min(m_minimum.x, location.x), std::min(m_minimum.y, location.y),
                             std::min(m_minimum.z, location.z));
            m_maximum = Pt3d(std::max(m_maximum.x, location.x), std::max(m_maximum.y, location.y),
                             std::max(m_maximum.z, location.z));
        }
    }
    const Pt3d offset = m_offsetSource ? *m_offsetSource : vwGetViewOffset();
    VertexFloat stored(vertex);
    const Pt3d relative = location - offset;
    stored.Loc() = Pt3<float>(float(relative.x), float(relative.y), float(relative.z));
    m_vertices.Add(stored);
    if (int(m_vertices.Count()) >= m_batchLimit)
        Flush();
}

void Primitive::Flush() {
    if (m_vertices.Empty())
        return;
    m_attributes.Apply();
    if (m_trace)
        *m_trace << "glBegin=" << m_mode << ",";
    glBegin(m_mode);
    m_vertices.SendToGL();
    if (m_trace)
        *m_trace << ":glEnd,";
    glEnd();
    m_attributes.Restore();
}

void Primitive::SetAttributes(const dsp_att::AttributeSet &attributes) {
    if (attributes == m_attributes)
        return;
    Flush();
    m_attributes = attributes;
}

Points::Points(const dsp_att::AttributeSet &attributes) : Primitive(attributes, GL_POINTS) {}

Triangles::Triangles(const dsp_att::AttributeSet &attributes)
    : Primitive(attributes, GL_TRIANGLES, 1998) {}

Lines::Lines(const dsp_att::AttributeSet &attributes) : Primitive(attributes, GL_LINES) {}

void Lines::EmitVertex() {
    if (m_previous.Flags().Location())
        AddOrderedSegment(m_previous, m_current);
    m_previous = m_current;
    m_current.Flags().Clear();
}

void Lines::EmitVertex(const Pt3d &location) {
    m_current.SetLocation(location);
    EmitVertex();
}

void Lines::AddSegment(const Vertex &a, const Vertex &b) {
    AddOrderedSegment(a, b);
    m_current.Flags().Clear();
    m_previous.Flags().Clear();
}

void Lines::AddOrderedSegment(const Vertex &a, const Vertex &b) {
    const bool bFirst = a.Flags() == b.Flags() && b.Loc() < a.Loc();
    AddVertex(bFirst ? b : a);
    AddVertex(bFirst ? a : b);
}

} // namespace zyl::opengl::primitives
