#include "source/terrain/dem/DemList.h"

#include "source/terrain/dem/ETreeItemDEM.h"
#include "source/terrain/dem/demrecord.h"

#include <algorithm>

namespace zyl::dem {

namespace {

struct DemListState {
    std::vector<std::shared_ptr<demrecord>> dems;
    // The explorer's DEM items, owned here until the explorer exists.
    std::vector<std::unique_ptr<ETreeItemDEM>> items;
    std::int32_t activeId = -1;
    std::int32_t idCounter = 0;
};

DemListState &ListState() {
    static DemListState state;
    return state;
}

void ActivateItemOf(const demrecord &a_dem) {
    for (auto &item : ListState().items)
        item->SetActive(item.get() == a_dem.GetTreeItem());
}

void DeleteItemOf(demrecord &a_dem) {
    ETreeItemDEM *item = a_dem.GetTreeItem();
    if (!item)
        return;
    SetDemListFields(a_dem, a_dem.GetId(), nullptr);
    auto &items = ListState().items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [item](const auto &held) { return held.get() == item; }),
                items.end());
}

} // namespace

std::shared_ptr<demrecord> AddDem(std::shared_ptr<demrecord> a_dem, bool a_withItem) {
    DemListState &state = ListState();
    ETreeItemDEM *item = nullptr;
    if (a_withItem) {
        state.items.push_back(std::make_unique<ETreeItemDEM>(a_dem));
        item = state.items.back().get();
        item->SetName(a_dem->GetName());
    }
    SetDemListFields(*a_dem, ++state.idCounter, item);
    state.dems.push_back(a_dem);
    return a_dem;
}

void SetActiveDem(const std::shared_ptr<demrecord> &a_dem) {
    DemListState &state = ListState();
    if (!a_dem || std::find(state.dems.begin(), state.dems.end(), a_dem) == state.dems.end())
        return;
    if (a_dem->GetTreeItem())
        ActivateItemOf(*a_dem);
    state.activeId = a_dem->GetId();
}

std::shared_ptr<demrecord> GetActiveDem() {
    for (const auto &dem : ListState().dems)
        if (dem->GetId() == ListState().activeId)
            return dem;
    return {};
}

std::vector<std::shared_ptr<demrecord>> GetAllDems() { return ListState().dems; }

std::size_t DemCount() { return ListState().dems.size(); }

void DeleteDem(std::int32_t a_id) {
    DemListState &state = ListState();
    auto found = std::find_if(state.dems.begin(), state.dems.end(),
                              [a_id](const auto &dem) { return dem->GetId() == a_id; });
    if (found != state.dems.end()) {
        if (state.activeId == a_id)
            state.activeId = -1;
        const std::shared_ptr<demrecord> dem = *found;
        DeleteItemOf(*dem);
        state.dems.erase(found);
    }
    if (state.dems.empty()) {
        state.idCounter = 0;
        state.activeId = -1;
    } else if (state.activeId == -1) {
        const auto &first = state.dems.front();
        if (first->GetTreeItem())
            ActivateItemOf(*first);
        state.activeId = first->GetId();
    }
}

void DeleteAllDems() {
    DemListState &state = ListState();
    for (const auto &dem : state.dems)
        DeleteItemOf(*dem);
    state.dems.clear();
    state.activeId = -1;
    state.idCounter = 0;
}

} // namespace zyl::dem
