#pragma once

#include <functional>

namespace zyl {
class ETreeItem;
}

// The project-explorer item of the image with that ID, or none; the explorer
// installs the lookup (none: no item).
zyl::ETreeItem *FindImageTreeItem(int imageId);
std::function<zyl::ETreeItem *(int imageId)> &FindImageTreeItemHook();
