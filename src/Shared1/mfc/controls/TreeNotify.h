#pragma once

#include <QPoint>

#include <string>
#include <vector>

class QTreeWidgetItem;
class QWidget;

namespace zyl {

// The messages of the tree controls to the window that holds them. The
// window decides every change through its answers.
namespace treenotify {
inline constexpr int ItemCopied = 1514;      // first: source, item: new item
inline constexpr int CheckToggled = 1515;    // item: the user toggled its box
inline constexpr int DeleteItem = 1516;      // item; for the Delete key nonzero: deleted
inline constexpr int ItemMoved = 1517;       // first: source, item: new item
inline constexpr int LabelEdited = 1518;     // oldText, item: the new text is set
inline constexpr int SelChanged = 1519;      // value: 1 after a right click, item
inline constexpr int SelChanging = 1520;     // item: the new one, never vetoed
inline constexpr int ItemExpanded = 1522;    // value: expand action, item
inline constexpr int MayDrop = 1523;         // first: drop target, item: source; nonzero yes
inline constexpr int RightClick = 1524;      // screenPos, item or none
inline constexpr int BeginLabelEdit = 1525;  // item; nonzero forbids
inline constexpr int ItemActivated = 1526;   // item double-clicked
inline constexpr int CheckChanged = 1527;    // item
inline constexpr int MayChangeCheck = 1528;  // item; nonzero refuses
inline constexpr int DropAsChild = 1529;     // item: drop target; nonzero: as its child
inline constexpr int MayMoveUnder = 1530;    // first: source, item: new parent; zero refuses
inline constexpr int ItemDropped = 1531;     // item: the new item is in place
inline constexpr int DeleteItems = 1532;     // items: the selected ones
inline constexpr int DropHandled = 1533;     // first: drop target, item: source
inline constexpr int SkipParentCheck = 1534; // item; nonzero skips the ancestors
inline constexpr int SkipBranchCheck = 1535; // item; nonzero skips the descendants
inline constexpr int DropComplete = 1536;    // first: the new item
inline constexpr int DropAsChildM = 1537;    // first: drop target, item: source
// A key the multi-selection tree handled itself (Shift+Up or Down): value.
inline constexpr int KeyDown = -412;
} // namespace treenotify

// Expand actions of ItemExpanded.
inline constexpr int TVE_COLLAPSE = 1;
inline constexpr int TVE_EXPAND = 2;

// One message of a tree: its number and the words it carries.
struct TreeNotice {
    int message = 0;
    // The first word when it names an item (source, drop target, new item).
    QTreeWidgetItem *first = nullptr;
    // The second word when it names an item.
    QTreeWidgetItem *item = nullptr;
    // The first word when it is a number (expand action, right-click flag).
    int value = 0;
    QPoint screenPos;
    const std::string *oldText = nullptr;
    const std::vector<QTreeWidgetItem *> *items = nullptr;
};

// What a tree's messages reach: the nearest enclosing window that implements
// it (the dialog, page and dialog bar bases do). Unhandled messages answer 0.
class CTreeNotifyTarget {
  public:
    virtual ~CTreeNotifyTarget() = default;
    virtual long OnTreeNotify(int ctrlId, const TreeNotice &notice);
};

// Sends the notice from the tree and gives back the answer (0 when no window
// listens).
long SendTreeNotice(QWidget *tree, const TreeNotice &notice);

} // namespace zyl
