#pragma once
// Plays the user's part in an interactive drag: the mouse button stays down
// while the scripted cursor pixels last, each read once, then comes up.
#include "source/display/dpDragInput.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace yvd_test {

class ScriptedDrag {
  public:
    explicit ScriptedDrag(std::vector<Pt2i> pixels)
        : m_pixels(std::move(pixels)), m_saved(dpDragInputHooks()) {
        dpDragInputHooks().isButtonDown = [this] { return m_next < m_pixels.size(); };
        dpDragInputHooks().cursorPosition = [this] { return m_pixels[m_next++]; };
    }
    ~ScriptedDrag() { dpDragInputHooks() = m_saved; }
    ScriptedDrag(const ScriptedDrag &) = delete;
    ScriptedDrag &operator=(const ScriptedDrag &) = delete;

  private:
    std::vector<Pt2i> m_pixels;
    std::size_t m_next = 0;
    dpDragInput m_saved;
};

} // namespace yvd_test
