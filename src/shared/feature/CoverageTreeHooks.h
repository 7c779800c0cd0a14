#pragma once
// The project explorer's services to coverages (ETreeItemCover, the
// coverages folder, ProjectTree::SelectItem and DeleteItem). The explorer is
// not here yet: it installs these hooks when it arrives; empty hooks leave
// coverages without tree items.
#include <functional>
#include <string>

namespace zyl {
class ETreeItem;
class coveragerec;
} // namespace zyl

struct CoverageTreeHooks {
    // feGetCoveragesFolder: the coverages folder, created when missing.
    std::function<zyl::ETreeItem *()> getCoveragesFolder;
    // A new ETreeItemCover for the coverage, or null.
    std::function<zyl::ETreeItem *(zyl::coveragerec *)> newCoverItem;
    // Adds the child under the parent and expands the parent.
    std::function<void(zyl::ETreeItem *parent, zyl::ETreeItem *child)> addChild;
    // Names the item and answers the name the tree shows.
    std::function<std::string(zyl::ETreeItem *, const std::string &)> setName;
    // Checks or unchecks the item with its children, updating its parent.
    std::function<void(zyl::ETreeItem *, bool)> setChecked;
    std::function<void(zyl::ETreeItem *)> selectItem;
    // Removes the item and a parent folder it leaves empty.
    std::function<void(zyl::ETreeItem *)> deleteItem;
};
CoverageTreeHooks &feCoverageTreeHooks();
