#pragma once

#include <QPersistentModelIndex>
#include <QPoint>

#include <functional>
#include <optional>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
class QPainter;

namespace zyl {

// What the single- and multi-selection trees share about their items.

// The item's owner pointer.
void *TreeItemData(const QTreeWidgetItem *item);
// A new item at the end of the parent's children (the top level for none),
// carrying the owner's pointer; the parent is expanded.
QTreeWidgetItem *AddTreeItem(QTreeWidget &tree, const std::string &text, void *data,
                             QTreeWidgetItem *parent);

// Check values: -1 no check box, 0 unchecked, 1 checked, 2 partly checked.
int TreeCheckValue(const QTreeWidgetItem *item);
void SetTreeCheckState(QTreeWidgetItem *item, int value);
// The value the parent's children give it: partly checked at the first child
// that is partly checked or differs, -1 when no child has a check box.
int TreeChildrenCheckValue(const QTreeWidgetItem *parent);

// True when the candidate is a parent, grandparent ... of the item.
bool IsTreeAncestor(const QTreeWidgetItem *item, const QTreeWidgetItem *candidate);

// Copies the item (text, icon, owner pointer, check value) under the new
// parent (the top level for none) at the child position (-1 last); copied is
// told of the new item.
using TreeItemCopied = std::function<void(QTreeWidgetItem *source, QTreeWidgetItem *copy)>;
QTreeWidgetItem *CopyTreeItem(QTreeWidget &tree, QTreeWidgetItem *item, QTreeWidgetItem *newParent,
                              int position, const TreeItemCopied &copied);
// The same with the item's whole branch.
QTreeWidgetItem *CopyTreeSubtree(QTreeWidget &tree, QTreeWidgetItem *item,
                                 QTreeWidgetItem *newParent, int position,
                                 const TreeItemCopied &copied);

// The visible item after the item's branch and the one before the item, kept
// across the deletion of the branch.
struct TreeNeighbours {
    QPersistentModelIndex after;
    QPersistentModelIndex before;
};
TreeNeighbours NeighboursOfBranch(const QTreeWidget &tree, QTreeWidgetItem *item);

// One tick of the automatic scrolling during a drag, with the cursor in
// viewport coordinates: near the top or bottom edge the tree scrolls a line
// on every tick up to every fifth, the faster the further the cursor is
// outside; near the left or right edge a column. Gives the new drop target
// when a line was scrolled.
std::optional<QTreeWidgetItem *> ScrollTreeForDrag(QTreeWidget &tree, QPoint cursor, int tick,
                                                   QTreeWidgetItem *target);

// Draws the insertion mark after the item (or before it).
void PaintTreeInsertMark(QTreeWidget &tree, QTreeWidgetItem *item, bool after);

// Sets an accepted label edit and tells the tree's window (1518).
void SetEditedTreeLabel(QTreeWidget &tree, QTreeWidgetItem *item, const QString &text);

} // namespace zyl
