#include "Shared1/opengl/primitives/AttributeSet.h"

#include "Shared1/opengl/GlProcessState.h"

#include <GL/gl.h>

#include <iostream>

namespace zyl::opengl::dsp_att {

AttributeSet &AttributeSet::operator=(const AttributeSet &other) {
    if (this == &other)
        return *this;
    m_attributes = other.m_attributes;
    m_name = other.m_name;
    m_trace = other.m_trace;
    m_applied = false;
    m_pushNumber = 0;
    return *this;
}

void AttributeSet::Add(std::shared_ptr<Base> attribute) {
    for (auto &member : m_attributes)
        if (typeid(*member) == typeid(*attribute)) {
            member = std::move(attribute);
            return;
        }
    m_attributes.push_back(std::move(attribute));
}

void AttributeSet::Apply() {
    // Pushing again would leave a push that no Restore pops.
    if (m_applied)
        return;
    unsigned mask = 0;
    for (const auto &attribute : m_attributes)
        if (attribute->IsEnabled())
            mask |= attribute->GlBits();
    if (m_trace)
        *m_trace << "glbits=" << mask << ",";
    m_pushNumber = PushGlAttribCounted(mask);
    for (const auto &attribute : m_attributes) {
        if (!attribute->IsEnabled())
            continue;
        if (m_trace)
            attribute->SetTraceStream(m_trace);
        attribute->Apply();
    }
    m_applied = true;
}

void AttributeSet::Restore() {
    if (!m_applied)
        return;
    for (auto it = m_attributes.rbegin(); it != m_attributes.rend(); ++it)
        if ((*it)->IsEnabled())
            (*it)->Restore();
    glPopAttrib();
    m_pushNumber = 0;
    m_applied = false;
}

int PushGlAttribCounted(unsigned mask) {
    glPushAttrib(mask);
    return ++GlState().pushCounter;
}

} // namespace zyl::opengl::dsp_att
