#pragma once

#include "Shared1/opengl/primitives/DisplayAttributes.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace zyl::opengl::dsp_att {

// The display attributes of one drawable thing, at most one of each kind.
// Apply pushes the GL attribute groups of all enabled members with one
// glPushAttrib and applies them in order; Restore closes them in reverse
// order and pops once.
class AttributeSet {
  public:
    AttributeSet() = default;
    // Copies everything, the applied mark and push number included; the
    // attribute objects are shared, not copied.
    AttributeSet(const AttributeSet &other) = default;
    // Shares the other's attributes, takes its name and trace stream, and is
    // not applied.
    AttributeSet &operator=(const AttributeSet &other);

    // Replaces the member of the same kind in its place, or appends.
    void Add(std::shared_ptr<Base> attribute);
    template <class T> std::shared_ptr<T> GetAttributeOfType() const {
        for (const auto &attribute : m_attributes)
            if (typeid(*attribute) == typeid(T))
                return std::static_pointer_cast<T>(attribute);
        return {};
    }
    template <class T> void RemoveAttributeOfType() {
        for (auto it = m_attributes.begin(); it != m_attributes.end(); ++it)
            if (typeid(**it) == typeid(T)) {
                m_attributes.erase(it);
                return;
            }
    }

    // The same attribute objects in the same order.
    bool operator==(const AttributeSet &other) const { return m_attributes == other.m_attributes; }
    bool operator!=(const AttributeSet &other) const { return !(*this == other); }

    // A set that is applied already is left as it is.
    void Apply();
    // Nothing when the set is not applied.
    void Restore();

    bool IsApplied() const { return m_applied; }
    int PushNumber() const { return m_pushNumber; }
    const std::string &Name() const { return m_name; }
    void SetName(const std::string &name) { m_name = name; }
    // Not owned; when set it is handed to the members as they are applied.
    void SetTraceStream(std::iostream *trace) { m_trace = trace; }

  private:
    bool m_applied = false;
    std::vector<std::shared_ptr<Base>> m_attributes;
    int m_pushNumber = 0;
    std::string m_name;
    std::iostream *m_trace = nullptr;
};

// glPushAttrib, numbered: returns the running count of counted pushes. The
// matching pop is a plain glPopAttrib.
int PushGlAttribCounted(unsigned mask);

} // namespace zyl::opengl::dsp_att
