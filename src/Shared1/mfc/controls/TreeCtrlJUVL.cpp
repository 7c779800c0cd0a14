#include "Shared1/mfc/controls/TreeCtrlJUVL.h"

#include "Shared1/mfc/controls/AppCursors.h"
#include "Shared1/mfc/controls/ControlClock.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/TreeItemDelegate.h"
#include "Shared1/mfc/controls/TreeNotify.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <cstdlib>
#include <vector>

namespace zyl {

namespace {
constexpr int kTreeCtrlDataRole = Qt::UserRole + 1;
// A press released this soon is a click, never a drop.
constexpr std::int64_t kTreeQuickClickMs = 200;
constexpr int kTreeScrollPeriodMs = 75;
// The drag image's hot spot.
constexpr QPoint kTreeDragHotSpot(6, 6);
} // namespace

CTreeCtrlJUVL::CTreeCtrlJUVL(QWidget *parent)
    : QTreeWidget(parent), m_clock(&mfc::SystemControlClock()) {
    setHeaderHidden(true);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerItem);
    setMouseTracking(true);
    m_delegate = new CTreeItemDelegate(
        this, [this](QTreeWidgetItem *item, const QString &text) { OnLabelEdited(item, text); });
    setItemDelegate(m_delegate);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        Notify(treenotify::ItemExpanded, nullptr, item, TVE_EXPAND);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        Notify(treenotify::ItemExpanded, nullptr, item, TVE_COLLAPSE);
    });
}

CTreeCtrlJUVL::~CTreeCtrlJUVL() {
    if (m_scrollTimer != 0)
        m_clock->StopTimer(m_scrollTimer);
}

QTreeWidgetItem *CTreeCtrlJUVL::InsertItem(const std::string &text, void *data,
                                           QTreeWidgetItem *parent) {
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, QString::fromStdString(text));
    node->setData(0, kTreeCtrlDataRole, QVariant::fromValue(data));
    if (parent)
        parent->setExpanded(true);
    return node;
}

QTreeWidgetItem *CTreeCtrlJUVL::InsertCheckItem(const std::string &text, void *data,
                                                QTreeWidgetItem *parent, int checkValue) {
    QTreeWidgetItem *node = InsertItem(text, data, parent);
    if (m_checkBoxes && checkValue >= 0 && checkValue <= 2)
        node->setData(0, Qt::CheckStateRole,
                      checkValue == 1   ? Qt::Checked
                      : checkValue == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
    return node;
}

void *CTreeCtrlJUVL::GetItemData(const QTreeWidgetItem *node) const {
    return node ? node->data(0, kTreeCtrlDataRole).value<void *>() : nullptr;
}

void CTreeCtrlJUVL::SelectItem(QTreeWidgetItem *node) {
    setCurrentItem(node);
    if (node)
        scrollToItem(node);
}

int CTreeCtrlJUVL::GetCheckValue(const QTreeWidgetItem *item) {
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

bool CTreeCtrlJUVL::SetCheckValue(QTreeWidgetItem *item, int value) {
    if (!item || value < -1 || value > 2)
        return false;
    if (Notify(treenotify::MayChangeCheck, nullptr, item) != 0)
        return false;
    if (GetCheckValue(item) == value)
        return false;
    static const QVariant kStates[] = {QVariant(), QVariant(Qt::Unchecked), QVariant(Qt::Checked),
                                       QVariant(Qt::PartiallyChecked)};
    item->setData(0, Qt::CheckStateRole, kStates[value + 1]);
    Notify(treenotify::CheckChanged, nullptr, item);
    return true;
}

void CTreeCtrlJUVL::SetBranchCheckValue(QTreeWidgetItem *item, int value) {
    if (!item || value == -1)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        SetBranchCheckValue(child, value);
        SetCheckValue(child, value);
    }
}

void CTreeCtrlJUVL::UpdateParentCheck(QTreeWidgetItem *item, QTreeWidgetItem *parent) {
    if (item) {
        if (GetCheckValue(item) == -1)
            return;
        parent = item->parent();
    }
    if (!parent || parent->childCount() == 0)
        return;
    int result = -1;
    for (int i = 0; i < parent->childCount(); ++i) {
        const int value = GetCheckValue(parent->child(i));
        if (value == -1)
            continue;
        if (value == 2 || (result != -1 && value != result)) {
            result = 2;
            break;
        }
        result = value;
    }
    SetCheckValue(parent, result);
    UpdateParentCheck(parent, nullptr);
}

void CTreeCtrlJUVL::RemoveItem(QTreeWidgetItem *item, bool notify) {
    if (!item)
        return;
    const QPersistentModelIndex index = IndexOf(item);
    if (notify) {
        Notify(treenotify::DeleteItem, nullptr, item);
        // The parent may have deleted it while it was told.
        if (!index.isValid())
            return;
    }
    const bool hadCheckBox = GetCheckValue(item) != -1;
    QTreeWidgetItem *formerParent = item->parent();
    delete item;
    if (hadCheckBox)
        UpdateParentCheck(nullptr, formerParent);
}

QTreeWidgetItem *CTreeCtrlJUVL::CopyItem(QTreeWidgetItem *item, QTreeWidgetItem *newParent,
                                         int position) {
    auto *copy = new QTreeWidgetItem;
    copy->setText(0, item->text(0));
    copy->setIcon(0, item->icon(0));
    copy->setData(0, kTreeCtrlDataRole, item->data(0, kTreeCtrlDataRole));
    copy->setData(0, Qt::CheckStateRole, item->data(0, Qt::CheckStateRole));
    QTreeWidgetItem *under = newParent ? newParent : invisibleRootItem();
    if (position < 0 || position > under->childCount())
        position = under->childCount();
    under->insertChild(position, copy);
    OnItemCopied(item, copy);
    Notify(treenotify::ItemCopied, item, copy);
    return copy;
}

QTreeWidgetItem *CTreeCtrlJUVL::CopySubtree(QTreeWidgetItem *item, QTreeWidgetItem *newParent,
                                            int position) {
    // The children are taken first, so a copy into the item's own branch
    // does not copy itself again.
    std::vector<QTreeWidgetItem *> children;
    for (int i = 0; i < item->childCount(); ++i)
        children.push_back(item->child(i));
    QTreeWidgetItem *copy = CopyItem(item, newParent, position);
    for (QTreeWidgetItem *child : children)
        CopySubtree(child, copy, -1);
    return copy;
}

void CTreeCtrlJUVL::SelectItemAndMark(QTreeWidgetItem *item) {
    SetDropHighlight(item);
    if (item)
        setCurrentItem(item);
}

bool CTreeCtrlJUVL::IsAncestor(const QTreeWidgetItem *item, const QTreeWidgetItem *candidate) {
    if (!item || !candidate)
        return false;
    for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        if (up == candidate)
            return true;
    return false;
}

QPixmap CTreeCtrlJUVL::CreateItemDragImage(QTreeWidgetItem *item) const {
    if (!item)
        return {};
    const QFontMetrics metrics(font());
    const QString text = item->text(0);
    const QIcon icon = item->icon(0);
    const int iconWidth = icon.isNull() ? 0 : iconSize().isValid() ? iconSize().width() : 16;
    const QSize size(iconWidth + metrics.horizontalAdvance(text) + 4,
                     std::max(metrics.height(), iconWidth));
    QPixmap image(size);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (iconWidth > 0)
        icon.paint(&painter, QRect(0, 0, iconWidth, iconWidth));
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(iconWidth + 2, 0, size.width(), size.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

void CTreeCtrlJUVL::EditLabel(QTreeWidgetItem *item) {
    if (!item || Notify(treenotify::BeginLabelEdit, nullptr, item) != 0)
        return;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item);
}

QTreeWidgetItem *CTreeCtrlJUVL::GetDropHilightItem() const {
    return ItemOf(m_delegate->GetDropHighlight());
}

void CTreeCtrlJUVL::SetRememberedItem(QTreeWidgetItem *item) { m_remembered = IndexOf(item); }
QTreeWidgetItem *CTreeCtrlJUVL::GetRememberedItem() const { return ItemOf(m_remembered); }
QTreeWidgetItem *CTreeCtrlJUVL::GetPreviousSelection() const { return ItemOf(m_previousSelection); }
QTreeWidgetItem *CTreeCtrlJUVL::GetDropTarget() const { return ItemOf(m_dropTarget); }
QTreeWidgetItem *CTreeCtrlJUVL::GetInsertMark() const { return ItemOf(m_insertMark); }

QRect CTreeCtrlJUVL::GetItemPartRect(QTreeWidgetItem *item, unsigned part) const {
    return m_delegate->PartRect(item, part);
}

void CTreeCtrlJUVL::OnBeginDrag(QTreeWidgetItem *item) {
    if (!m_dragEnabled || !item)
        return;
    const QPixmap image = CreateItemDragImage(item);
    if (image.isNull())
        return;
    m_dragSource = IndexOf(item);
    m_dropTarget = QPersistentModelIndex();
    m_dragging = true;
    m_dragImage = new QLabel(viewport());
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->setPixmap(image);
    m_dragImage->resize(image.size());
    m_dragImage->move(m_cursor - kTreeDragHotSpot);
    m_dragImage->show();
    m_savedCheck = GetCheckValue(item);
    m_scrollTicks = 0;
    m_scrollTimer = m_clock->StartTimer(kTreeScrollPeriodMs, [this] { OnScrollTick(); });
}

void CTreeCtrlJUVL::OnItemCopied(QTreeWidgetItem *, QTreeWidgetItem *) {}

void CTreeCtrlJUVL::mousePressEvent(QMouseEvent *event) {
    const TreeHit hit = m_delegate->HitTest(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        OnLeftPress(event, hit);
    else if (event->button() == Qt::RightButton)
        OnRightPress(event, hit);
    else
        QTreeWidget::mousePressEvent(event);
}

void CTreeCtrlJUVL::OnLeftPress(QMouseEvent *event, const TreeHit &hit) {
    m_pressTime = m_clock->NowMs();
    m_pressed = QPersistentModelIndex();
    if (hit.flags == treehit::OnStateIcon) {
        ToggleCheckOf(hit.item);
        return;
    }
    if (hit.flags == treehit::OnButton) {
        if (IsAncestor(currentItem(), hit.item)) {
            SetDropHighlight(nullptr);
            setCurrentItem(nullptr);
        }
        hit.item->setExpanded(!hit.item->isExpanded());
        return;
    }
    if (hit.flags & treehit::OnItem) {
        SetDropHighlight(hit.item);
        m_pressed = IndexOf(hit.item);
        m_pressPoint = event->position().toPoint();
        QTreeWidget::mousePressEvent(event);
    }
    setFocus(Qt::MouseFocusReason);
}

void CTreeCtrlJUVL::OnRightPress(QMouseEvent *event, const TreeHit &hit) {
    if (hit.flags == treehit::OnStateIcon)
        return;
    if (hit.flags & treehit::OnItem) {
        m_previousSelection = IndexOf(currentItem());
        SelectItemAndMark(hit.item);
    }
    setFocus(Qt::MouseFocusReason);
    TreeNotice notice;
    notice.message = treenotify::RightClick;
    notice.item = hit.item;
    notice.screenPos = event->globalPosition().toPoint();
    SendTreeNotice(this, notice);
}

void CTreeCtrlJUVL::ToggleCheckOf(QTreeWidgetItem *item) {
    SetCheckValue(item, GetCheckValue(item) == 0 ? 1 : 0);
    const int value = GetCheckValue(item);
    if (item->childCount() > 0 && value != -1)
        SetBranchCheckValue(item, value);
    if (item->parent() && value != -1)
        UpdateParentCheck(item, nullptr);
    Notify(treenotify::CheckToggled, nullptr, item);
}

void CTreeCtrlJUVL::mouseMoveEvent(QMouseEvent *event) {
    m_cursor = event->position().toPoint();
    if (!m_dragging && (event->buttons() & Qt::LeftButton)) {
        if (QTreeWidgetItem *pressed = ItemOf(m_pressed)) {
            const int distance = QApplication::styleHints()->startDragDistance();
            const QPoint moved = m_cursor - m_pressPoint;
            if (std::abs(moved.x()) > distance || std::abs(moved.y()) > distance) {
                m_pressed = QPersistentModelIndex();
                OnBeginDrag(pressed);
            }
        }
    }
    if (m_dragging)
        TrackDrag(m_cursor);
    mfc::NotifyControlHover(this);
    // The tree selects only by clicks: moves with a button held are no
    // selection sweeps.
    if (event->buttons() == Qt::NoButton)
        QTreeWidget::mouseMoveEvent(event);
}

void CTreeCtrlJUVL::TrackDrag(QPoint point) {
    if (m_dragImage)
        m_dragImage->move(point - kTreeDragHotSpot);
    QTreeWidgetItem *over = itemAt(point);
    if (!over) {
        SetCursorKind(4);
        return;
    }
    m_dropTarget = IndexOf(over);
    if (Notify(treenotify::MayDrop, over, ItemOf(m_dragSource)) != 0) {
        SetDropHighlight(over);
        SetInsertMark(over);
        SetCursorKind(0);
    } else {
        SetInsertMark(nullptr);
        SetCursorKind(4);
    }
}

void CTreeCtrlJUVL::OnScrollTick() {
    ++m_scrollTicks;
    if (m_dragImage)
        m_dragImage->move(m_cursor - kTreeDragHotSpot);
    const QRect client = viewport()->rect();
    const int top = client.top(), bottom = client.top() + client.height();
    const int left = client.left(), right = client.left() + client.width();
    const auto everyNth = [](int distance) { return distance < 6 ? 6 - distance : 1; };
    QScrollBar *vertical = verticalScrollBar();
    if (m_cursor.x() >= left - 10 && m_cursor.x() <= right + 10) {
        if (m_cursor.y() < top + 10 && vertical->value() > vertical->minimum()) {
            if (m_scrollTicks % everyNth((top + 10 - m_cursor.y()) / 20) == 0) {
                QTreeWidgetItem *firstVisible = itemAt(QPoint(client.width() / 2, 1));
                vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
                SetDropHighlight(firstVisible);
                m_dropTarget = IndexOf(firstVisible);
            }
        } else if (m_cursor.y() > bottom - 10 && vertical->value() < vertical->maximum()) {
            if (m_scrollTicks % everyNth((m_cursor.y() - (bottom - 10)) / 20) == 0) {
                vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                QTreeWidgetItem *reached = GetDropTarget();
                const int rowHeight = reached ? visualItemRect(reached).height() : 0;
                const int visibleCount = rowHeight > 0 ? client.height() / rowHeight : 0;
                for (int i = 0; reached && i < visibleCount - 1; ++i)
                    reached = itemBelow(reached);
                SetDropHighlight(reached);
                m_dropTarget = IndexOf(reached);
            }
        }
    }
    if (client.contains(m_cursor)) {
        QScrollBar *horizontal = horizontalScrollBar();
        if (m_cursor.x() < left + 10 && horizontal->value() > horizontal->minimum())
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (m_cursor.x() > right - 10 && horizontal->value() < horizontal->maximum())
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
}

void CTreeCtrlJUVL::EndDrag() {
    m_dragging = false;
    m_clock->StopTimer(m_scrollTimer);
    m_scrollTimer = 0;
    delete m_dragImage;
    m_dragImage = nullptr;
    SetDropHighlight(nullptr);
    SetInsertMark(nullptr);
    SetCursorKind(0);
}

void CTreeCtrlJUVL::mouseReleaseEvent(QMouseEvent *event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = QPersistentModelIndex();
    if (m_dragging)
        Drop();
}

void CTreeCtrlJUVL::Drop() {
    QTreeWidgetItem *source = ItemOf(m_dragSource);
    QTreeWidgetItem *target = GetDropTarget();
    EndDrag();
    // Never over an item, or onto itself: nothing to move.
    if (!source || !target || target == source)
        return;
    if (Notify(treenotify::MayDrop, target, source) == 0 ||
        m_clock->NowMs() - m_pressTime <= kTreeQuickClickMs || IsAncestor(target, source))
        return;
    QTreeWidgetItem *newParent = target;
    int position = 0;
    if (Notify(treenotify::DropAsChild, nullptr, target) == 0) {
        newParent = target->parent();
        position = (newParent ? newParent : invisibleRootItem())->indexOfChild(target) + 1;
    }
    if (Notify(treenotify::MayMoveUnder, source, newParent) == 0)
        return;
    QTreeWidgetItem *newItem = CopySubtree(source, newParent, position);
    Notify(treenotify::ItemMoved, source, newItem);
    RemoveItem(source, false);
    Notify(treenotify::ItemDropped, nullptr, newItem);
    SelectItemAndMark(newItem);
    target->setExpanded(true);
    SetCheckValue(newItem, m_savedCheck);
    UpdateParentCheck(newItem, nullptr);
}

void CTreeCtrlJUVL::mouseDoubleClickEvent(QMouseEvent *event) {
    const TreeHit hit = m_delegate->HitTest(event->position().toPoint());
    if (event->button() == Qt::LeftButton && hit.item && hit.item == currentItem() &&
        (hit.flags & treehit::OnItem) && hit.item->childCount() == 0) {
        Notify(treenotify::ItemActivated, nullptr, hit.item);
        Q_EMIT LeafDoubleClicked(hit.item);
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CTreeCtrlJUVL::keyPressEvent(QKeyEvent *event) {
    QTreeWidgetItem *selected = currentItem();
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_dragging)
            EndDrag();
        break;
    case Qt::Key_Up:
        if (selected)
            SetDropHighlight(itemAbove(selected));
        break;
    case Qt::Key_Down:
        if (selected)
            SetDropHighlight(itemBelow(selected));
        break;
    case Qt::Key_F2:
        EditLabel(selected);
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

void CTreeCtrlJUVL::keyReleaseEvent(QKeyEvent *event) {
    QTreeWidgetItem *selected = currentItem();
    if (event->key() == Qt::Key_Delete && selected && !event->isAutoRepeat()) {
        // The neighbours are taken first: the parent deletes the item (and
        // its branch) while it is asked.
        QTreeWidgetItem *next = itemBelow(selected);
        while (next && IsAncestor(next, selected))
            next = itemBelow(next);
        const QPersistentModelIndex after = IndexOf(next), before = IndexOf(itemAbove(selected));
        if (Notify(treenotify::DeleteItem, nullptr, selected) != 0) {
            if (QTreeWidgetItem *neighbour = after.isValid() ? ItemOf(after) : ItemOf(before))
                SelectItemAndMark(neighbour);
        }
    }
    QTreeWidget::keyReleaseEvent(event);
}

void CTreeCtrlJUVL::paintEvent(QPaintEvent *event) {
    QTreeWidget::paintEvent(event);
    if (QTreeWidgetItem *mark = GetInsertMark()) {
        const QRect row = visualItemRect(mark);
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Text), 2));
        painter.drawLine(row.left(), row.bottom(), viewport()->width(), row.bottom());
    }
}

void CTreeCtrlJUVL::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTreeWidget::currentChanged(current, previous);
    QTreeWidgetItem *node = itemFromIndex(current);
    Notify(treenotify::SelChanging, nullptr, node);
    Notify(treenotify::SelChanged, nullptr, node);
    if (node)
        Q_EMIT SelectionNotified(node);
}

long CTreeCtrlJUVL::Notify(int message, QTreeWidgetItem *first, QTreeWidgetItem *item, int value) {
    TreeNotice notice;
    notice.message = message;
    notice.first = first;
    notice.item = item;
    notice.value = value;
    return SendTreeNotice(this, notice);
}

QTreeWidgetItem *CTreeCtrlJUVL::ItemOf(const QPersistentModelIndex &index) const {
    return index.isValid() ? itemFromIndex(index) : nullptr;
}

QPersistentModelIndex CTreeCtrlJUVL::IndexOf(QTreeWidgetItem *item) const {
    return item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
}

void CTreeCtrlJUVL::SetDropHighlight(QTreeWidgetItem *item) {
    m_delegate->SetDropHighlight(IndexOf(item));
    viewport()->update();
}

void CTreeCtrlJUVL::SetInsertMark(QTreeWidgetItem *item) {
    m_insertMark = IndexOf(item);
    viewport()->update();
}

void CTreeCtrlJUVL::OnLabelEdited(QTreeWidgetItem *item, const QString &text) {
    const std::string oldText = item->text(0).toStdString();
    item->setText(0, text);
    TreeNotice notice;
    notice.message = treenotify::LabelEdited;
    notice.item = item;
    notice.oldText = &oldText;
    SendTreeNotice(this, notice);
}

void CTreeCtrlJUVL::SetCursorKind(int kind) { viewport()->setCursor(appLoadCursor(kind)); }

} // namespace zyl
