#include "shared/etree/ETreeItem.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

// The active item of each kind. Never destroyed: items held in statics
// (the module roots) reach it from their destructors at exit.
std::map<int, zyl::ETreeItem *> &ActiveItemsByKind() {
    static auto *items = new std::map<int, zyl::ETreeItem *>;
    return *items;
}

} // namespace

namespace zyl {

ETreeItem::ETreeItem(int kind, int module) : m_kind(kind), m_module(module) {}

ETreeItem::ETreeItem(int kind, int module, functionrec *dataset, FunctionList *list)
    : m_kind(kind), m_module(module), m_dataset(dataset), m_list(list) {}

ETreeItem::~ETreeItem() {
    // A dataset whose item goes (with its object's item, say) keeps no link to it.
    if (m_dataset && m_dataset->treeItem == this)
        m_dataset->treeItem = nullptr;
    auto &active = ActiveItemsByKind();
    if (auto found = active.find(m_kind); found != active.end() && found->second == this)
        active.erase(found);
}

ETreeItem *ETreeItem::GetFirstChild() const {
    return m_children.empty() ? nullptr : m_children.front().get();
}

ETreeItem *ETreeItem::GetNextSibling() const {
    if (!m_parent)
        return nullptr;
    const auto &siblings = m_parent->m_children;
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto &sibling) { return sibling.get() == this; });
    return at == siblings.end() || at + 1 == siblings.end() ? nullptr : (at + 1)->get();
}

ETreeItem *ETreeItem::AddChild(std::unique_ptr<ETreeItem> child, bool expand) {
    if (!child)
        return nullptr;
    if (expand || (!m_parent && m_children.empty()))
        m_expanded = true;
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

void ETreeItem::MakeValidName(const std::string &text) {
    m_fileName = text;
    for (char &c : m_fileName)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
}

void ETreeItem::SetChecked(int state, bool children, bool parent) {
    if (state == m_check)
        return;
    m_check = state;
    if (children)
        for (auto &child : m_children)
            child->SetChecked(state, true, true);
    if (parent && m_parent && !IsCheckBoundary())
        m_parent->RefreshCheckFromChildren();
}

void ETreeItem::RefreshCheckFromChildren() {
    for (ETreeItem *item = this; item; item = item->m_parent) {
        if (!item->m_children.empty()) {
            int state = item->m_children.front()->m_check;
            for (const auto &child : item->m_children)
                if (!child->IsCheckBoundary() && child->m_check != state) {
                    state = 2;
                    break;
                }
            item->SetChecked(state, false, false);
        }
        if (item->IsCheckBoundary())
            return;
    }
}

void ETreeItemFunc::DeleteObject() {
    FunctionList *list = GetList();
    functionrec *dataset = GetDataSet();
    if (!list || !dataset)
        return;
    functionrec *const active = list->GetActiveFunction();
    // The explorer removes this item itself.
    dataset->treeItem = nullptr;
    fnDeleteFunction(list, dataset);
    SetDataSet(nullptr);
    if (list->GetActiveFunction() != active)
        fnActiveFunctionChanged(GetKind() == TIVFUNC ? 1 : 0, GetModule(), nullptr, nullptr);
}

bool ProjectTreeSelect(ETreeItem *item) {
    ETreeItem *&active = ActiveItemsByKind()[item->m_kind];
    if (active)
        active->m_active = false;
    active = item;
    item->m_active = true;
    return true;
}

std::unique_ptr<ETreeItem> ProjectTreeDetach(ETreeItem *item) {
    if (!item->m_parent)
        return nullptr;
    auto &siblings = item->m_parent->m_children;
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [item](const auto &sibling) { return sibling.get() == item; });
    std::unique_ptr<ETreeItem> owned = std::move(*at);
    siblings.erase(at);
    owned->m_parent = nullptr;
    return owned;
}

} // namespace zyl

namespace ProjectTree {

zyl::ETreeItem *GetModuleRoot(int module) {
    static std::map<int, std::unique_ptr<zyl::ETreeItem>> roots;
    std::unique_ptr<zyl::ETreeItem> &root = roots[module];
    if (!root)
        root = std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TIFOLDER, module);
    return root.get();
}

bool SelectItem(zyl::ETreeItem *item) { return item && zyl::ProjectTreeSelect(item); }

std::function<void(zyl::ETreeItem *)> &EnsureVisibleHook() {
    static std::function<void(zyl::ETreeItem *)> hook;
    return hook;
}

void EnsureVisible(zyl::ETreeItem *item) {
    if (item && EnsureVisibleHook())
        EnsureVisibleHook()(item);
}

void Expand(zyl::ETreeItem *item, bool expand) {
    if (item)
        item->SetExpanded(expand);
}

bool IsItemSelected(const zyl::ETreeItem *item) {
    return item && IsItemSelectedHook() && IsItemSelectedHook()(item);
}

std::function<bool(const zyl::ETreeItem *)> &IsItemSelectedHook() {
    static std::function<bool(const zyl::ETreeItem *)> hook;
    return hook;
}

void GetCadLayerItems(std::vector<zyl::ETreeItem *> &items) { items.clear(); }

void DeleteItemPtr(zyl::ETreeItem *item) {
    if (item)
        zyl::ProjectTreeDetach(item).reset();
}

void DeleteItemAndObject(zyl::ETreeItem *&item) {
    if (!item)
        return;
    item->DeleteObject();
    DeleteItemPtr(item);
    item = nullptr;
}

zyl::ETreeItem *FindAncestorOfKind(const zyl::ETreeItem *item, int kind) {
    for (zyl::ETreeItem *up = item ? item->GetParent() : nullptr; up; up = up->GetParent())
        if (up->GetKind() == kind)
            return up;
    return nullptr;
}

} // namespace ProjectTree
