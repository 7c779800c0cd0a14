#include "Shared1/mfc/controls/TreeCtrlJUVLM.h"

#include "Shared1/mfc/controls/ControlClock.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MouseDrags.h"
#include "Shared1/mfc/controls/TreeItemDelegate.h"
#include "Shared1/mfc/controls/TreeItems.h"
#include "Shared1/mfc/controls/TreeNotify.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleHints>

#include <algorithm>

namespace zyl {

namespace {
constexpr int kTreeSelectedRole = Qt::UserRole + 2;
// A press released this soon is a click, never a drop.
constexpr std::int64_t kTreeMQuickClickMs = 200;
} // namespace

CTreeCtrlJUVLM::CTreeCtrlJUVLM(QWidget *parent) : CTreeCtrlCommon(parent) {
    // The tree keeps its own selection; Qt's only shows it.
    setSelectionMode(NoSelection);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        Notify(treenotify::ItemExpanded, nullptr, item, TVE_EXPAND);
    });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { OnCollapsed(item); });
}

CTreeCtrlJUVLM::~CTreeCtrlJUVLM() { StopLabelTimer(); }

void CTreeCtrlJUVLM::SetBranchCheckValue(QTreeWidgetItem *item, int value) {
    if (item && Notify(treenotify::SkipBranchCheck, nullptr, item) == 0)
        CTreeCtrlCommon::SetBranchCheckValue(item, value);
}

void CTreeCtrlJUVLM::UpdateParentCheck(QTreeWidgetItem *item, QTreeWidgetItem *parent) {
    if (Notify(treenotify::SkipParentCheck, nullptr, item ? item : parent) == 0)
        CTreeCtrlCommon::UpdateParentCheck(item, parent);
}

bool CTreeCtrlJUVLM::RefuseCheckChange(QTreeWidgetItem *item) {
    if (Notify(treenotify::MayChangeCheck, nullptr, item) == 0)
        return false;
    // The window says the item has no check box.
    SetTreeCheckState(item, -1);
    return true;
}

bool CTreeCtrlJUVLM::KeepParentCheckOnRemove(QTreeWidgetItem *item) {
    return Notify(treenotify::SkipParentCheck, nullptr, item) != 0;
}

void CTreeCtrlJUVLM::CollapseBranch(QTreeWidgetItem *item) {
    if (!item || item->childCount() == 0)
        return;
    item->setExpanded(false);
    for (int i = 0; i < item->childCount(); ++i)
        CollapseBranch(item->child(i));
}

void CTreeCtrlJUVLM::ExpandBranch(QTreeWidgetItem *item) {
    if (!item || item->childCount() == 0)
        return;
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        ExpandBranch(item->child(i));
    if (QTreeWidgetItem *caret = currentItem())
        scrollToItem(caret);
}

void CTreeCtrlJUVLM::CollapseBelowRoot() {
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *root = topLevelItem(i);
        for (int j = 0; j < root->childCount(); ++j)
            CollapseBranch(root->child(j));
    }
}

void CTreeCtrlJUVLM::CollapseAll() {
    for (int i = 0; i < topLevelItemCount(); ++i)
        CollapseBranch(topLevelItem(i));
}

void CTreeCtrlJUVLM::ExpandAll() {
    for (int i = 0; i < topLevelItemCount(); ++i)
        ExpandBranch(topLevelItem(i));
}

bool CTreeCtrlJUVLM::IsSelected(const QTreeWidgetItem *item) const {
    return item && item->data(0, kTreeSelectedRole).toBool();
}

std::vector<QTreeWidgetItem *> CTreeCtrlJUVLM::VisibleItems() const {
    std::vector<QTreeWidgetItem *> items;
    QTreeWidgetItem *item = topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
    if (item && item->isHidden())
        item = itemBelow(item);
    for (; item; item = itemBelow(item))
        items.push_back(item);
    return items;
}

int CTreeCtrlJUVLM::GetSelectedCount() const {
    std::vector<QTreeWidgetItem *> items;
    GetSelectedItems(items);
    return static_cast<int>(items.size());
}

QTreeWidgetItem *CTreeCtrlJUVLM::GetFirstSelectedItem() const {
    for (QTreeWidgetItem *item : VisibleItems())
        if (IsSelected(item))
            return item;
    return nullptr;
}

QTreeWidgetItem *CTreeCtrlJUVLM::GetNextSelectedItem(QTreeWidgetItem *item) const {
    for (QTreeWidgetItem *next = item ? itemBelow(item) : nullptr; next; next = itemBelow(next))
        if (IsSelected(next))
            return next;
    return nullptr;
}

void CTreeCtrlJUVLM::GetSelectedItems(std::vector<QTreeWidgetItem *> &items) const {
    items.clear();
    for (QTreeWidgetItem *item : VisibleItems())
        if (IsSelected(item))
            items.push_back(item);
}

void CTreeCtrlJUVLM::ClearSelection(bool keepCaret) {
    if (!keepCaret)
        SetCaret(nullptr);
    for (QTreeWidgetItem *item : VisibleItems())
        item->setData(0, kTreeSelectedRole, QVariant());
    MirrorSelection();
}

bool CTreeCtrlJUVLM::SelectRange(QTreeWidgetItem *anchor, QTreeWidgetItem *item) {
    const std::vector<QTreeWidgetItem *> visible = VisibleItems();
    const auto anchorAt = std::find(visible.begin(), visible.end(), anchor);
    const auto itemAt = std::find(visible.begin(), visible.end(), item);
    if (anchorAt == visible.end() && itemAt == visible.end())
        return false;
    SetCaret(item);
    auto first = std::min(anchorAt, itemAt), last = std::max(anchorAt, itemAt);
    // With one end hidden the range runs from the other end alone.
    if (last == visible.end())
        last = first;
    for (auto at = visible.begin(); at != visible.end(); ++at)
        (*at)->setData(0, kTreeSelectedRole,
                       at >= first && at <= last ? QVariant(true) : QVariant());
    MirrorSelection();
    return true;
}

void CTreeCtrlJUVLM::SelectWithKeys(QTreeWidgetItem *item, Qt::KeyboardModifiers keys) {
    if (!item)
        return;
    m_forwardSelection = false;
    if ((keys & Qt::ShiftModifier) && m_multiSelect) {
        if (!GetAnchor())
            m_anchor = IndexOf(currentItem());
        SelectRange(GetAnchor(), item);
    } else if ((keys & Qt::ControlModifier) && m_multiSelect) {
        Notify(treenotify::SelChanging, nullptr, item);
        QTreeWidgetItem *caret = currentItem();
        const bool caretSelected = IsSelected(caret);
        if (!IsSelected(item)) {
            SetCaret(item);
            SetSelectedBit(item, true);
        } else {
            SetSelectedBit(item, false);
        }
        if (caret && caret != item && caretSelected)
            SetSelectedBit(caret, true);
        if (!GetAnchor())
            m_anchor = IndexOf(item);
    } else {
        ClearSelection(false);
        SetCaret(item);
        SetSelectedBit(item, true);
        m_anchor = IndexOf(item);
    }
    m_forwardSelection = true;
    NotifySelectionChanged(item);
}

void CTreeCtrlJUVLM::NotifySelectionChanged(QTreeWidgetItem *item) {
    if (m_forwardSelection)
        Notify(treenotify::SelChanged, nullptr, item, m_rightClick ? 1 : 0);
    m_rightClick = false;
}

void CTreeCtrlJUVLM::SetSelectedBit(QTreeWidgetItem *item, bool on) {
    if (!item)
        return;
    item->setData(0, kTreeSelectedRole, on ? QVariant(true) : QVariant());
    MirrorSelection();
}

void CTreeCtrlJUVLM::SetCaret(QTreeWidgetItem *item) {
    selectionModel()->setCurrentIndex(item ? indexFromItem(item) : QModelIndex(),
                                      QItemSelectionModel::NoUpdate);
}

void CTreeCtrlJUVLM::MirrorSelection() {
    QItemSelection shown;
    for (QTreeWidgetItem *item : VisibleItems())
        if (IsSelected(item)) {
            const QModelIndex index = indexFromItem(item);
            shown.select(index, index);
        }
    selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect);
}

void CTreeCtrlJUVLM::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTreeWidget::currentChanged(current, previous);
    // As the platform's tree: the caret carries the selection with it.
    QTreeWidgetItem *node = itemFromIndex(current);
    if (QTreeWidgetItem *old = itemFromIndex(previous))
        old->setData(0, kTreeSelectedRole, QVariant());
    if (node)
        node->setData(0, kTreeSelectedRole, true);
    MirrorSelection();
    Notify(treenotify::SelChanging, nullptr, node);
    NotifySelectionChanged(node);
}

void CTreeCtrlJUVLM::OnCollapsed(QTreeWidgetItem *item) {
    std::vector<QTreeWidgetItem *> branch;
    for (int i = 0; i < item->childCount(); ++i)
        branch.push_back(item->child(i));
    while (!branch.empty()) {
        QTreeWidgetItem *inside = branch.back();
        branch.pop_back();
        inside->setData(0, kTreeSelectedRole, QVariant());
        for (int i = 0; i < inside->childCount(); ++i)
            branch.push_back(inside->child(i));
    }
    MirrorSelection();
    Notify(treenotify::ItemExpanded, nullptr, item, TVE_COLLAPSE);
}

void CTreeCtrlJUVLM::OnBeginDrag(QTreeWidgetItem *item) {
    if (!m_dragEnabled || !item)
        return;
    m_dragSource = IndexOf(item);
    m_dropTarget = QPersistentModelIndex();
    m_dragging = true;
    StartScrollTimer();
}

void CTreeCtrlJUVLM::OnLeftPress(QMouseEvent *event, const TreeHit &hit) {
    m_pressTime = Clock().NowMs();
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (!(keys & (Qt::ShiftModifier | Qt::ControlModifier)) && m_editLabels &&
        hit.flags == treehit::OnLabel && hit.item == currentItem() && GetSelectedCount() < 2) {
        ClearSelection(false);
        SetCaret(hit.item);
        m_pressed = IndexOf(hit.item);
        m_pressPoint = event->position().toPoint();
        m_editOnTimer = true;
        StopLabelTimer();
        m_labelTimer = Clock().StartTimer(QApplication::styleHints()->mouseDoubleClickInterval(),
                                          [this] { OnLabelTimer(); });
        return;
    }
    m_editOnTimer = false;
    if (hit.flags == treehit::OnLabel || hit.flags == treehit::OnIcon) {
        setFocus(Qt::MouseFocusReason);
        m_pressed = IndexOf(hit.item);
        m_pressKeys = keys;
        m_deferredSelection = IsSelected(hit.item);
        if (!m_deferredSelection)
            SelectWithKeys(hit.item, keys);
        m_pressPoint = event->position().toPoint();
        return;
    }
    if (hit.flags == treehit::OnStateIcon) {
        ToggleCheck(hit.item);
        return;
    }
    if (hit.flags == treehit::OnButton)
        hit.item->setExpanded(!hit.item->isExpanded());
    setFocus(Qt::MouseFocusReason);
}

void CTreeCtrlJUVLM::OnRightPress(QMouseEvent *event, const TreeHit &hit) {
    if (hit.flags == treehit::OnStateIcon)
        return;
    if ((hit.flags == treehit::OnLabel || hit.flags == treehit::OnIcon) && !IsSelected(hit.item)) {
        ClearSelection(false);
        // Only the move to the clicked item is the right click's change.
        m_rightClick = true;
        SetCaret(hit.item);
        m_rightClick = false;
        m_anchor = IndexOf(hit.item);
    }
    setFocus(Qt::MouseFocusReason);
    if (Delegate().HitTest(event->position().toPoint()).item != hit.item)
        return;
    TreeNotice notice;
    notice.message = treenotify::RightClick;
    notice.item = hit.item;
    notice.screenPos = event->globalPosition().toPoint();
    SendTreeNotice(this, notice);
}

void CTreeCtrlJUVLM::mouseMoveEvent(QMouseEvent *event) {
    m_cursor = event->position().toPoint();
    if (!m_dragging && m_pressed.isValid() && mfc::IsMouseButtonDown(1, true)) {
        // The pumped events may have ended the press.
        QTreeWidgetItem *pressed = ItemOf(m_pressed);
        if (pressed && IsBeyondDragDistance(m_pressPoint, m_cursor)) {
            if (m_deferredSelection && !IsSelected(pressed))
                SelectWithKeys(pressed, m_pressKeys);
            m_deferredSelection = false;
            m_editOnTimer = false;
            StopLabelTimer();
            m_pressed = QPersistentModelIndex();
            OnBeginDrag(pressed);
        }
    }
    if (m_dragging)
        TrackDrag(m_cursor);
    mfc::NotifyControlHover(this);
    if (event->buttons() == Qt::NoButton)
        QTreeWidget::mouseMoveEvent(event);
}

void CTreeCtrlJUVLM::TrackDrag(QPoint point) {
    QTreeWidgetItem *over = itemAt(point);
    QTreeWidgetItem *source = ItemOf(m_dragSource);
    if (!over) {
        SetCursorKind(4);
        return;
    }
    if (Notify(treenotify::MayDrop, over, source) == 0) {
        m_insertMark = QPersistentModelIndex();
        SetCursorKind(4);
        viewport()->update();
        return;
    }
    const int dragKind = GetSelectedCount() < 2 ? 13 : 12;
    const QRect row = visualItemRect(over);
    const bool upperQuarter = row.height() > 0 && (point.y() - row.top()) * 4 < row.height();
    QTreeWidgetItem *target = over;
    if (upperQuarter) {
        target = itemAbove(over);
        if (!target || Notify(treenotify::MayDrop, target, source) == 0) {
            m_dropTarget = IndexOf(target);
            m_insertMark = QPersistentModelIndex();
            SetDropHighlight(target);
            SetCursorKind(4);
            return;
        }
    }
    m_dropTarget = IndexOf(target);
    SetDropHighlight(target);
    m_insertMark = IndexOf(over);
    m_insertAfter = !upperQuarter;
    SetCursorKind(dragKind);
}

void CTreeCtrlJUVLM::OnLabelTimer() {
    if (mfc::IsMouseButtonDown(1, false))
        return;
    StopLabelTimer();
    if (m_editOnTimer)
        EditLabel(currentItem());
    m_editOnTimer = false;
}

void CTreeCtrlJUVLM::StopLabelTimer() {
    if (m_labelTimer != 0)
        Clock().StopTimer(m_labelTimer);
    m_labelTimer = 0;
}

void CTreeCtrlJUVLM::EndDrag() {
    m_dragging = false;
    StopScrollTimer();
    SetDropHighlight(nullptr);
    m_insertMark = QPersistentModelIndex();
    SetCursorKind(0);
}

void CTreeCtrlJUVLM::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_deferredSelection) {
        SelectWithKeys(ItemOf(m_pressed), event->modifiers());
        m_deferredSelection = false;
    }
    m_pressed = QPersistentModelIndex();
    if (m_dragging)
        Drop();
}

void CTreeCtrlJUVLM::Drop() {
    QTreeWidgetItem *source = ItemOf(m_dragSource);
    QTreeWidgetItem *target = GetDropTarget();
    EndDrag();
    if (!source || !target)
        return;
    if (Notify(treenotify::MayDrop, target, source) == 0 ||
        Notify(treenotify::DropHandled, target, source) != 0 ||
        Clock().NowMs() - m_pressTime <= kTreeMQuickClickMs)
        return;
    const QPersistentModelIndex keptSource = m_dragSource;
    const int keptCheck = m_savedCheck;
    MoveItemsTo(target);
    m_dragSource = keptSource;
    m_savedCheck = keptCheck;
}

void CTreeCtrlJUVLM::MoveItemsTo(QTreeWidgetItem *target) {
    std::vector<QTreeWidgetItem *> selected;
    GetSelectedItems(selected);
    std::vector<QPersistentModelIndex> items;
    for (QTreeWidgetItem *item : selected)
        items.push_back(IndexOf(item));
    const QPersistentModelIndex targetIndex = IndexOf(target);
    const bool targetSelected = IsSelected(target);
    std::vector<QPersistentModelIndex> newItems;
    // From the last to the first, each lands next to the target, so the
    // moved items keep their order.
    for (auto at = items.rbegin(); at != items.rend() && targetIndex.isValid(); ++at) {
        QTreeWidgetItem *item = ItemOf(*at);
        // Gone with a branch moved before it, the target itself, or holding it.
        if (!item || item == target || IsTreeAncestor(target, item))
            continue;
        m_dragSource = *at;
        m_savedCheck = GetCheckValue(item);
        QTreeWidgetItem *newItem = nullptr;
        if (Notify(treenotify::DropAsChildM, target, item) != 0) {
            if (Notify(treenotify::MayMoveUnder, item, target) == 0)
                break;
            newItem = CopySubtree(item, target, 0);
            UpdateParentCheck(target, nullptr);
        } else {
            QTreeWidgetItem *parent = target->parent();
            if (Notify(treenotify::MayMoveUnder, item, parent) == 0)
                break;
            const int position = (parent ? parent : invisibleRootItem())->indexOfChild(target) + 1;
            newItem = CopySubtree(item, parent, position);
        }
        newItems.push_back(IndexOf(newItem));
        Notify(treenotify::ItemMoved, item, newItem);
        SetSelectedBit(item, false);
        RemoveItem(item, false);
        Notify(treenotify::ItemDropped, nullptr, newItem);
        target->setExpanded(true);
        SetCheckValue(newItem, m_savedCheck);
        UpdateParentCheck(newItem, nullptr);
        Notify(treenotify::DropComplete, newItem, nullptr);
        if (IsSelected(target) != targetSelected)
            SetSelectedBit(target, targetSelected);
    }
    ClearSelection(false);
    if (!newItems.empty())
        SelectRange(ItemOf(newItems.front()), ItemOf(newItems.back()));
}

void CTreeCtrlJUVLM::mouseDoubleClickEvent(QMouseEvent *event) {
    m_editOnTimer = false;
    const TreeHit hit = Delegate().HitTest(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !hit.item || hit.item != currentItem() ||
        !(hit.flags & treehit::OnItem)) {
        if (hit.flags == treehit::OnButton)
            hit.item->setExpanded(!hit.item->isExpanded());
        return;
    }
    if (hit.flags == treehit::OnStateIcon)
        return;
    // The platform's double click expands or collapses a branch.
    if (hit.item->childCount() > 0) {
        if (!hit.item->isExpanded()) {
            hit.item->setExpanded(true);
            return;
        }
        hit.item->setExpanded(false);
    }
    Notify(treenotify::ItemActivated, nullptr, hit.item);
}

void CTreeCtrlJUVLM::keyPressEvent(QKeyEvent *event) {
    const bool shiftRange = (event->modifiers() & Qt::ShiftModifier) && m_multiSelect;
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_dragging)
            EndDrag();
        QTreeWidget::keyPressEvent(event);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (shiftRange) {
            m_forwardSelection = false;
            QTreeWidget::keyPressEvent(event);
            SelectRange(GetAnchor(), currentItem());
            m_forwardSelection = true;
            NotifySelectionChanged(currentItem());
            return;
        }
        if (GetSelectedCount() > 1)
            ClearSelection(true);
        QTreeWidget::keyPressEvent(event);
        m_anchor = IndexOf(currentItem());
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (OnVerticalKey(event))
            m_anchor = IndexOf(currentItem());
        return;
    case Qt::Key_F2:
        EditLabel(currentItem());
        return;
    default:
        QTreeWidget::keyPressEvent(event);
        return;
    }
}

bool CTreeCtrlJUVLM::OnVerticalKey(QKeyEvent *event) {
    QTreeWidgetItem *caret = currentItem();
    QTreeWidgetItem *target = nullptr;
    if (caret)
        target = event->key() == Qt::Key_Up ? itemAbove(caret) : itemBelow(caret);
    if (!target && event->key() == Qt::Key_Down && topLevelItemCount() > 0)
        target = topLevelItem(0);
    if ((event->modifiers() & Qt::ShiftModifier) && m_multiSelect) {
        if (target) {
            m_forwardSelection = false;
            const bool targetSelected = IsSelected(target), caretSelected = IsSelected(caret);
            SetCaret(target);
            if (!targetSelected || !caretSelected)
                SelectRange(GetAnchor(), target);
            m_forwardSelection = true;
            NotifySelectionChanged(target);
        }
        Notify(treenotify::KeyDown, nullptr, nullptr, event->key());
        return false;
    }
    if (GetSelectedCount() > 1)
        ClearSelection(true);
    if (target)
        QTreeWidget::keyPressEvent(event);
    return true;
}

void CTreeCtrlJUVLM::keyReleaseEvent(QKeyEvent *event) {
    QTreeWidgetItem *caret = currentItem();
    if (event->key() == Qt::Key_Delete && caret && !event->isAutoRepeat()) {
        std::vector<QTreeWidgetItem *> selected;
        GetSelectedItems(selected);
        if (selected.size() > 1) {
            TreeNotice notice;
            notice.message = treenotify::DeleteItems;
            notice.items = &selected;
            SendTreeNotice(this, notice);
        } else {
            const TreeNeighbours neighbours = NeighboursOfBranch(*this, caret);
            if (Notify(treenotify::DeleteItem, nullptr, caret) != 0) {
                if (QTreeWidgetItem *neighbour = neighbours.after.isValid()
                                                     ? ItemOf(neighbours.after)
                                                     : ItemOf(neighbours.before))
                    SetCaret(neighbour);
            }
        }
    }
    QTreeWidget::keyReleaseEvent(event);
}

void CTreeCtrlJUVLM::paintEvent(QPaintEvent *event) {
    QTreeWidget::paintEvent(event);
    PaintTreeInsertMark(*this, ItemOf(m_insertMark), m_insertAfter);
}

} // namespace zyl
