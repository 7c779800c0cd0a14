#include "source/display/EDispOptsDisplayOrder.h"

#include "source/display/dpDisplayOrder.h"
#include "source/display/dpOptionsFileValues.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <algorithm>

EDispOptsDisplayOrder::EDispOptsDisplayOrder()
    : m_usedisporder(g_usedisporder), m_displayorder(dpDisplayOrderNumbers()),
      m_disporderlst(dpDisplayOrderNames()) {}

void EDispOptsDisplayOrder::Apply() const {
    g_usedisporder = m_usedisporder;
    dpDisplayOrderNumbers() = m_displayorder;
    dpDisplayOrderNames() = m_disporderlst;
}

void EDispOptsDisplayOrder::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "Display Order", &group);
    const int use = m_usedisporder ? 1 : 0;
    zwWritePropertyInt(group, "m_usedisporder", 1, &use, compression);
    if (!m_disporderlst.empty())
        zwWritePropertyStrings(group, "m_disporderlst", m_disporderlst);
    zwWritePropertyInt(group, "m_displayorder", static_cast<int>(m_displayorder.size()),
                       m_displayorder.data(), compression);
    zwCloseGroup(group);
}

void EDispOptsDisplayOrder::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "Display Order", [this](zf_hid_t group) { ReadOpenGroup(group); });
}

void EDispOptsDisplayOrder::ReadOpenGroup(zf_hid_t group) {
    bool exists = false;
    zwPropertyExists(group, "m_usedisporder", &exists);
    if (exists) {
        int use = 0;
        zwReadPropertyInt(group, "m_usedisporder", 1, use);
        m_usedisporder = use != 0;
    }
    zwPropertyExists(group, "m_disporderlst", &exists);
    if (exists) {
        // Names come with their numbers: this count throws when they are missing.
        int count = 0;
        zwGetPropertyCount(group, "m_displayorder", &count);
        std::vector<std::string> names;
        zwReadPropertyStrings(group, "m_disporderlst", names);
        m_disporderlst = std::move(names);
    }
    zwPropertyExists(group, "m_displayorder", &exists);
    if (exists)
        zwReadPropertyIntVector(group, "m_displayorder", m_displayorder);
}

EDisplayOrderMoveResult EDispOptsDisplayOrder::MoveEntry(EDisplayOrderMove move, int selected) {
    static constexpr const char *kNoSelection[] = {
        "You must select an item in the the display list to move Up.",
        "You must select an item in the the display list to move Down.",
        "You must select an item in the the display list  to move to the Top.",
        "You must select an item in the the display list  to move to the Bottom."};
    static constexpr const char *kTopBelow =
        "You have selected the top of the list. Select an item below this selection";
    static constexpr const char *kTopAbove =
        "You have selected the top of the list. Select an item above this selection";
    static constexpr const char *kBottom =
        "You have selected the bottom of the list. Select an item above this selection";
    constexpr int kInformation = 0;
    constexpr int kError = 3;

    const int count = static_cast<int>(m_disporderlst.size());
    if (selected < 0 || selected >= count)
        return {kError, kNoSelection[static_cast<int>(move)], 0};
    const int last = count - 1;
    int target = selected;
    switch (move) {
    case EDisplayOrderMove::Up:
        if (selected == 0)
            return {kInformation, kTopBelow, 0};
        target = selected - 1;
        break;
    case EDisplayOrderMove::Down:
        if (selected == last)
            return {kInformation, kBottom, selected};
        target = selected + 1;
        break;
    case EDisplayOrderMove::ToTop:
        if (selected == 0)
            return {kInformation, kTopAbove, 0};
        target = 0;
        break;
    case EDisplayOrderMove::ToBottom:
        if (selected == last)
            return {kInformation, kBottom, selected};
        target = last;
        break;
    }
    std::string name = std::move(m_disporderlst[selected]);
    m_disporderlst.erase(m_disporderlst.begin() + selected);
    m_disporderlst.insert(m_disporderlst.begin() + target, std::move(name));
    if (selected < static_cast<int>(m_displayorder.size())) {
        const std::int32_t number = m_displayorder[selected];
        m_displayorder.erase(m_displayorder.begin() + selected);
        m_displayorder.insert(m_displayorder.begin() +
                                  std::min(target, static_cast<int>(m_displayorder.size())),
                              number);
    }
    return {-1, {}, target};
}
