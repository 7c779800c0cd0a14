#include "Shared1/mfc/controls/TreeItems.h"

#include "Shared1/mfc/controls/TreeNotify.h"

#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>

#include <vector>

namespace zyl {

namespace {
constexpr int kTreeItemDataRole = Qt::UserRole + 1;
// Within this many pixels of an edge the drag scrolls.
constexpr int kTreeScrollMargin = 10;
} // namespace

void *TreeItemData(const QTreeWidgetItem *item) {
    return item ? item->data(0, kTreeItemDataRole).value<void *>() : nullptr;
}

QTreeWidgetItem *AddTreeItem(QTreeWidget &tree, const std::string &text, void *data,
                             QTreeWidgetItem *parent) {
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    node->setText(0, QString::fromStdString(text));
    node->setData(0, kTreeItemDataRole, QVariant::fromValue(data));
    if (parent)
        parent->setExpanded(true);
    return node;
}

int TreeCheckValue(const QTreeWidgetItem *item) {
    const QVariant state = item ? item->data(0, Qt::CheckStateRole) : QVariant();
    if (!state.isValid())
        return -1;
    switch (state.value<Qt::CheckState>()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void SetTreeCheckState(QTreeWidgetItem *item, int value) {
    static const QVariant kStates[] = {QVariant(), QVariant(Qt::Unchecked), QVariant(Qt::Checked),
                                       QVariant(Qt::PartiallyChecked)};
    if (item && value >= -1 && value <= 2)
        item->setData(0, Qt::CheckStateRole, kStates[value + 1]);
}

int TreeChildrenCheckValue(const QTreeWidgetItem *parent) {
    int result = -1;
    for (int i = 0; i < parent->childCount(); ++i) {
        const int value = TreeCheckValue(parent->child(i));
        if (value == -1)
            continue;
        if (value == 2 || (result != -1 && value != result))
            return 2;
        result = value;
    }
    return result;
}

bool IsTreeAncestor(const QTreeWidgetItem *item, const QTreeWidgetItem *candidate) {
    if (!item || !candidate)
        return false;
    for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        if (up == candidate)
            return true;
    return false;
}

QTreeWidgetItem *CopyTreeItem(QTreeWidget &tree, QTreeWidgetItem *item, QTreeWidgetItem *newParent,
                              int position, const TreeItemCopied &copied) {
    auto *copy = new QTreeWidgetItem;
    copy->setText(0, item->text(0));
    copy->setIcon(0, item->icon(0));
    copy->setData(0, kTreeItemDataRole, item->data(0, kTreeItemDataRole));
    copy->setData(0, Qt::CheckStateRole, item->data(0, Qt::CheckStateRole));
    QTreeWidgetItem *under = newParent ? newParent : tree.invisibleRootItem();
    if (position < 0 || position > under->childCount())
        position = under->childCount();
    under->insertChild(position, copy);
    copied(item, copy);
    return copy;
}

QTreeWidgetItem *CopyTreeSubtree(QTreeWidget &tree, QTreeWidgetItem *item,
                                 QTreeWidgetItem *newParent, int position,
                                 const TreeItemCopied &copied) {
    // The children are taken first, so a copy into the item's own branch
    // does not copy itself again.
    std::vector<QTreeWidgetItem *> children;
    for (int i = 0; i < item->childCount(); ++i)
        children.push_back(item->child(i));
    QTreeWidgetItem *copy = CopyTreeItem(tree, item, newParent, position, copied);
    for (QTreeWidgetItem *child : children)
        CopyTreeSubtree(tree, child, copy, -1, copied);
    return copy;
}

TreeNeighbours NeighboursOfBranch(const QTreeWidget &tree, QTreeWidgetItem *item) {
    QTreeWidgetItem *after = tree.itemBelow(item);
    while (after && IsTreeAncestor(after, item))
        after = tree.itemBelow(after);
    QTreeWidgetItem *before = tree.itemAbove(item);
    return {after ? QPersistentModelIndex(tree.indexFromItem(after)) : QPersistentModelIndex(),
            before ? QPersistentModelIndex(tree.indexFromItem(before)) : QPersistentModelIndex()};
}

std::optional<QTreeWidgetItem *> ScrollTreeForDrag(QTreeWidget &tree, QPoint cursor, int tick,
                                                   QTreeWidgetItem *target) {
    const QRect client = tree.viewport()->rect();
    const int top = client.top(), bottom = client.top() + client.height();
    const int left = client.left(), right = client.left() + client.width();
    const auto everyNth = [](int distance) { return distance < 6 ? 6 - distance : 1; };
    std::optional<QTreeWidgetItem *> newTarget;
    QScrollBar *vertical = tree.verticalScrollBar();
    if (cursor.x() >= left - kTreeScrollMargin && cursor.x() <= right + kTreeScrollMargin) {
        if (cursor.y() < top + kTreeScrollMargin && vertical->value() > vertical->minimum()) {
            if (tick % everyNth((top + kTreeScrollMargin - cursor.y()) / 20) == 0) {
                QTreeWidgetItem *firstVisible = tree.itemAt(QPoint(client.width() / 2, 1));
                vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
                newTarget = firstVisible;
            }
        } else if (cursor.y() > bottom - kTreeScrollMargin &&
                   vertical->value() < vertical->maximum()) {
            if (tick % everyNth((cursor.y() - (bottom - kTreeScrollMargin)) / 20) == 0) {
                vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                const int rowHeight = target ? tree.visualItemRect(target).height() : 0;
                const int visibleCount = rowHeight > 0 ? client.height() / rowHeight : 0;
                for (int i = 0; target && i < visibleCount - 1; ++i)
                    target = tree.itemBelow(target);
                newTarget = target;
            }
        }
    }
    if (client.contains(cursor)) {
        QScrollBar *horizontal = tree.horizontalScrollBar();
        if (cursor.x() < left + kTreeScrollMargin && horizontal->value() > horizontal->minimum())
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (cursor.x() > right - kTreeScrollMargin &&
                 horizontal->value() < horizontal->maximum())
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    return newTarget;
}

void PaintTreeInsertMark(QTreeWidget &tree, QTreeWidgetItem *item, bool after) {
    if (!item)
        return;
    const QRect row = tree.visualItemRect(item);
    const int y = after ? row.bottom() : row.top();
    QPainter painter(tree.viewport());
    painter.setPen(QPen(tree.palette().color(QPalette::Text), 2));
    painter.drawLine(row.left(), y, tree.viewport()->width(), y);
}

void SetEditedTreeLabel(QTreeWidget &tree, QTreeWidgetItem *item, const QString &text) {
    const std::string oldText = item->text(0).toStdString();
    item->setText(0, text);
    TreeNotice notice;
    notice.message = treenotify::LabelEdited;
    notice.item = item;
    notice.oldText = &oldText;
    SendTreeNotice(&tree, notice);
}

} // namespace zyl
