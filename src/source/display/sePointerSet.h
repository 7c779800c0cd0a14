#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of pointers for the selection lists' membership: open addressing
// with linear probing in a table at most half full, so a test or an insert
// costs a probe or two and no allocation of its own. Erasing moves the rest
// of the probe run back instead of leaving marks.
class sePointerSet {
  public:
    bool Contains(const void *item) const;
    // False when it was there already.
    bool Insert(const void *item);
    // False when it was not there.
    bool Erase(const void *item);
    void Clear();
    // Room for that many items without growing.
    void Reserve(std::size_t count);
    std::size_t Size() const { return m_count; }

  private:
    std::size_t Home(const void *item) const {
        return static_cast<std::size_t>(
            (reinterpret_cast<std::uintptr_t>(item) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    // The slot holding the item, or the empty slot where it would go.
    std::size_t Find(const void *item) const;
    void Rebuild(std::size_t slots);

    std::vector<const void *> m_slots;
    std::size_t m_count = 0;
    int m_shift = 64;
};
