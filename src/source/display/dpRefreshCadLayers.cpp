#include "source/display/dpRefreshCadLayers.h"

#include "Shared1/opendwg/zyldwgSetupDrawingView.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/ETreeItemCadFile.h"

#include <vector>

void dpRefreshCadLayers() {
    std::vector<zyl::ETreeItem *> items;
    ProjectTree::GetCadLayerItems(items);
    for (const zyl::ETreeItem *item : items)
        if (const auto *cadItem = dynamic_cast<const ETreeItemCadFile *>(item))
            zyldwgSetupDrawingView(cadItem->GetFile(), nullptr);
}
