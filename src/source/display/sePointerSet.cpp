#include "source/display/sePointerSet.h"

#include <utility>

namespace {

constexpr std::size_t kPsSmallestTable = 16;

} // namespace

std::size_t sePointerSet::Find(const void *item) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = Home(item);
    while (m_slots[slot] && m_slots[slot] != item)
        slot = (slot + 1) & mask;
    return slot;
}

bool sePointerSet::Contains(const void *item) const {
    return m_count != 0 && m_slots[Find(item)] == item;
}

bool sePointerSet::Insert(const void *item) {
    if (2 * (m_count + 1) > m_slots.size())
        Reserve(m_count + 1);
    const std::size_t slot = Find(item);
    if (m_slots[slot])
        return false;
    m_slots[slot] = item;
    ++m_count;
    return true;
}

bool sePointerSet::Erase(const void *item) {
    if (m_count == 0)
        return false;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = Find(item);
    if (!m_slots[hole])
        return false;
    m_slots[hole] = nullptr;
    --m_count;
    // An item further along the run moves into the hole unless its home
    // lies cyclically after the hole, up to where it stands.
    for (std::size_t next = (hole + 1) & mask; m_slots[next]; next = (next + 1) & mask) {
        const std::size_t home = Home(m_slots[next]);
        const bool homeInRun =
            hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (homeInRun)
            continue;
        m_slots[hole] = m_slots[next];
        m_slots[next] = nullptr;
        hole = next;
    }
    return true;
}

void sePointerSet::Clear() {
    m_slots.clear();
    m_count = 0;
    m_shift = 64;
}

void sePointerSet::Reserve(std::size_t count) {
    std::size_t slots = kPsSmallestTable;
    while (slots < 2 * count)
        slots *= 2;
    if (slots > m_slots.size())
        Rebuild(slots);
}

void sePointerSet::Rebuild(std::size_t slots) {
    std::vector<const void *> old = std::exchange(m_slots, std::vector<const void *>(slots));
    m_shift = 64;
    for (std::size_t size = slots; size > 1; size /= 2)
        --m_shift;
    for (const void *item : old)
        if (item)
            m_slots[Find(item)] = item;
}
