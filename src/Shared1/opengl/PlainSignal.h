#pragma once

#include <functional>
#include <map>

namespace zyl::opengl {

// A signal without arguments for the canvas objects, light enough for
// widely included headers. Slots run in the order they were connected.
class PlainSignal {
  public:
    // The number that disconnects the slot.
    int Connect(std::function<void()> slot) {
        m_slots.emplace(++m_lastId, std::move(slot));
        return m_lastId;
    }
    void Disconnect(int connection) { m_slots.erase(connection); }
    void Raise() const {
        for (const auto &[id, slot] : m_slots)
            slot();
    }

  private:
    std::map<int, std::function<void()>> m_slots;
    int m_lastId = 0;
};

} // namespace zyl::opengl
