#include "shared/etree/ETreeItemCadFile.h"

#include "Shared1/opendwg/cadFileBounds.h"

#include <vector>

bool cadVisitLayerItemBounds(const std::function<void(const Pt3d &, const Pt3d &)> &a_visitor) {
    std::vector<zyl::ETreeItem *> items;
    ProjectTree::GetCadLayerItems(items);
    for (const zyl::ETreeItem *item : items) {
        const auto *cadItem = dynamic_cast<const ETreeItemCadFile *>(item);
        Pt3d low, high;
        if (cadItem && cadGetFileBounds(cadItem->GetFile(), low, high))
            a_visitor(low, high);
    }
    return !items.empty();
}
