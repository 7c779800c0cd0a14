#include "Shared1/mfc/controls/TreeCtrlCommon.h"

#include "Shared1/mfc/controls/AppCursors.h"
#include "Shared1/mfc/controls/ControlClock.h"
#include "Shared1/mfc/controls/TreeItemDelegate.h"
#include "Shared1/mfc/controls/TreeItems.h"
#include "Shared1/mfc/controls/TreeNotify.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cstdlib>

namespace zyl {

namespace {
constexpr int kTreeScrollPeriodMs = 75;
} // namespace

CTreeCtrlCommon::CTreeCtrlCommon(QWidget *parent)
    : QTreeWidget(parent), m_clock(&mfc::SystemControlClock()) {
    setHeaderHidden(true);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerItem);
    setMouseTracking(true);
    m_delegate = new CTreeItemDelegate(this, [this](QTreeWidgetItem *item, const QString &text) {
        SetEditedTreeLabel(*this, item, text);
    });
    setItemDelegate(m_delegate);
}

CTreeCtrlCommon::~CTreeCtrlCommon() { StopScrollTimer(); }

QTreeWidgetItem *CTreeCtrlCommon::InsertCheckItem(const std::string &text, void *data,
                                                  QTreeWidgetItem *parent, int checkValue) {
    QTreeWidgetItem *node = AddTreeItem(*this, text, data, parent);
    if (m_checkBoxes)
        SetTreeCheckState(node, checkValue);
    return node;
}

void *CTreeCtrlCommon::GetItemData(const QTreeWidgetItem *node) const { return TreeItemData(node); }

int CTreeCtrlCommon::GetCheckValue(const QTreeWidgetItem *item) { return TreeCheckValue(item); }

bool CTreeCtrlCommon::SetCheckValue(QTreeWidgetItem *item, int value) {
    if (!item || value < -1 || value > 2 || RefuseCheckChange(item))
        return false;
    if (GetCheckValue(item) == value)
        return false;
    SetTreeCheckState(item, value);
    Notify(treenotify::CheckChanged, nullptr, item);
    return true;
}

void CTreeCtrlCommon::SetBranchCheckValue(QTreeWidgetItem *item, int value) {
    if (!item || value == -1)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        SetBranchCheckValue(child, value);
        SetCheckValue(child, value);
    }
}

void CTreeCtrlCommon::UpdateParentCheck(QTreeWidgetItem *item, QTreeWidgetItem *parent) {
    if (item) {
        if (GetCheckValue(item) == -1)
            return;
        parent = item->parent();
    }
    if (!parent || parent->childCount() == 0)
        return;
    SetCheckValue(parent, TreeChildrenCheckValue(parent));
    UpdateParentCheck(parent, nullptr);
}

void CTreeCtrlCommon::ToggleCheck(QTreeWidgetItem *item) {
    if (!item)
        return;
    SetCheckValue(item, GetCheckValue(item) == 0 ? 1 : 0);
    const int value = GetCheckValue(item);
    if (item->childCount() > 0 && value != -1)
        SetBranchCheckValue(item, value);
    if (item->parent() && value != -1)
        UpdateParentCheck(item, nullptr);
    Notify(treenotify::CheckToggled, nullptr, item);
}

void CTreeCtrlCommon::RemoveItem(QTreeWidgetItem *item, bool notify) {
    if (!item)
        return;
    const QPersistentModelIndex index = IndexOf(item);
    if (notify)
        Notify(treenotify::DeleteItem, nullptr, item);
    const bool keepParentCheck = index.isValid() && KeepParentCheckOnRemove(item);
    // The window may have deleted it while it was told.
    if (!index.isValid())
        return;
    const bool hadCheckBox = GetCheckValue(item) != -1;
    QTreeWidgetItem *formerParent = item->parent();
    delete item;
    if (hadCheckBox && !keepParentCheck)
        UpdateParentCheck(nullptr, formerParent);
}

QTreeWidgetItem *CTreeCtrlCommon::CopyItem(QTreeWidgetItem *item, QTreeWidgetItem *newParent,
                                           int position) {
    return CopyTreeItem(*this, item, newParent, position,
                        [this](auto *source, auto *copy) { OnCopied(source, copy); });
}

QTreeWidgetItem *CTreeCtrlCommon::CopySubtree(QTreeWidgetItem *item, QTreeWidgetItem *newParent,
                                              int position) {
    return CopyTreeSubtree(*this, item, newParent, position,
                           [this](auto *source, auto *copy) { OnCopied(source, copy); });
}

void CTreeCtrlCommon::OnCopied(QTreeWidgetItem *source, QTreeWidgetItem *copy) {
    OnItemCopied(source, copy);
    Notify(treenotify::ItemCopied, source, copy);
}

void CTreeCtrlCommon::OnItemCopied(QTreeWidgetItem *, QTreeWidgetItem *) {}

bool CTreeCtrlCommon::RefuseCheckChange(QTreeWidgetItem *item) {
    return Notify(treenotify::MayChangeCheck, nullptr, item) != 0;
}

bool CTreeCtrlCommon::KeepParentCheckOnRemove(QTreeWidgetItem *) { return false; }

bool CTreeCtrlCommon::IsAncestor(const QTreeWidgetItem *item, const QTreeWidgetItem *candidate) {
    return IsTreeAncestor(item, candidate);
}

void CTreeCtrlCommon::EditLabel(QTreeWidgetItem *item) {
    if (!item || Notify(treenotify::BeginLabelEdit, nullptr, item) != 0)
        return;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item);
}

QTreeWidgetItem *CTreeCtrlCommon::GetDropHilightItem() const {
    return ItemOf(m_delegate->GetDropHighlight());
}

QRect CTreeCtrlCommon::GetItemPartRect(QTreeWidgetItem *item, unsigned part) const {
    return m_delegate->PartRect(item, part);
}

void CTreeCtrlCommon::mousePressEvent(QMouseEvent *event) {
    const TreeHit hit = m_delegate->HitTest(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        OnLeftPress(event, hit);
    else if (event->button() == Qt::RightButton)
        OnRightPress(event, hit);
    else
        QTreeWidget::mousePressEvent(event);
}

long CTreeCtrlCommon::Notify(int message, QTreeWidgetItem *first, QTreeWidgetItem *item,
                             int value) {
    TreeNotice notice;
    notice.message = message;
    notice.first = first;
    notice.item = item;
    notice.value = value;
    return SendTreeNotice(this, notice);
}

QTreeWidgetItem *CTreeCtrlCommon::ItemOf(const QPersistentModelIndex &index) const {
    return index.isValid() ? itemFromIndex(index) : nullptr;
}

QPersistentModelIndex CTreeCtrlCommon::IndexOf(QTreeWidgetItem *item) const {
    return item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
}

void CTreeCtrlCommon::SetDropHighlight(QTreeWidgetItem *item) {
    m_delegate->SetDropHighlight(IndexOf(item));
    viewport()->update();
}

void CTreeCtrlCommon::SetCursorKind(int kind) {
    m_cursorKind = kind;
    viewport()->setCursor(appLoadCursor(kind));
}

bool CTreeCtrlCommon::IsBeyondDragDistance(QPoint press, QPoint cursor) {
    const int distance = QApplication::styleHints()->startDragDistance();
    return std::abs(cursor.x() - press.x()) > distance ||
           std::abs(cursor.y() - press.y()) > distance;
}

void CTreeCtrlCommon::StartScrollTimer() {
    StopScrollTimer();
    m_scrollTicks = 0;
    m_scrollTimer = m_clock->StartTimer(kTreeScrollPeriodMs, [this] { OnScrollTick(); });
}

void CTreeCtrlCommon::StopScrollTimer() {
    if (m_scrollTimer != 0)
        m_clock->StopTimer(m_scrollTimer);
    m_scrollTimer = 0;
}

void CTreeCtrlCommon::OnScrollTick() {
    ++m_scrollTicks;
    if (auto target = ScrollTreeForDrag(*this, m_cursor, m_scrollTicks, GetDropTarget())) {
        SetDropHighlight(*target);
        m_dropTarget = IndexOf(*target);
    }
}

} // namespace zyl
