#pragma once

#include "source/display/sePointerSet.h"

#include <algorithm>
#include <vector>

// One selection store: items in the order they were selected, each at most
// once. The set beside the order answers membership at once, so selecting a
// million vertices one by one does not search the list a million times.
template <typename Item> class seSelectionList {
  public:
    const std::vector<Item *> &Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Empty() const { return m_items.empty(); }
    bool Contains(const Item *item) const { return m_members.Contains(item); }

    // Appends the item unless it is listed; true when it was appended.
    bool Append(Item *item) {
        if (!m_members.Insert(item))
            return false;
        m_items.push_back(item);
        return true;
    }
    // Takes the item out; false when it was not listed.
    bool Remove(const Item *item) {
        if (!m_members.Erase(item))
            return false;
        m_items.erase(std::find(m_items.begin(), m_items.end(), item));
        return true;
    }
    // Puts items that are all new at the head one after the other, so the
    // last of them ends first.
    void PushEachAtHead(const std::vector<Item *> &items) {
        m_members.Reserve(m_members.Size() + items.size());
        for (const Item *item : items)
            m_members.Insert(item);
        m_items.insert(m_items.begin(), items.rbegin(), items.rend());
    }
    void Clear() {
        m_items.clear();
        m_members.Clear();
    }

  private:
    std::vector<Item *> m_items;
    sePointerSet m_members;
};
