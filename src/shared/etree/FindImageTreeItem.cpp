#include "shared/etree/FindImageTreeItem.h"

zyl::ETreeItem *FindImageTreeItem(int imageId) {
    return FindImageTreeItemHook() ? FindImageTreeItemHook()(imageId) : nullptr;
}

std::function<zyl::ETreeItem *(int imageId)> &FindImageTreeItemHook() {
    static std::function<zyl::ETreeItem *(int imageId)> hook;
    return hook;
}
