#include "Shared1/mfc/controls/TreeCtrlJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/TreeItemDelegate.h"
#include "Shared1/mfc/controls/TreeItems.h"
#include "Shared1/mfc/controls/TreeNotify.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace zyl {

namespace {
// A press released this soon is a click, never a drop.
constexpr std::int64_t kTreeQuickClickMs = 200;
// The drag image's hot spot.
constexpr QPoint kTreeDragHotSpot(6, 6);
} // namespace

CTreeCtrlJUVL::CTreeCtrlJUVL(QWidget *parent) : CTreeCtrlCommon(parent) {
    setSelectionMode(SingleSelection);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        Notify(treenotify::ItemExpanded, nullptr, item, TVE_EXPAND);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        Notify(treenotify::ItemExpanded, nullptr, item, TVE_COLLAPSE);
    });
}

QTreeWidgetItem *CTreeCtrlJUVL::InsertItem(const std::string &text, void *data,
                                           QTreeWidgetItem *parent) {
    return AddTreeItem(*this, text, data, parent);
}

void CTreeCtrlJUVL::SelectItem(QTreeWidgetItem *node) {
    setCurrentItem(node);
    if (node)
        scrollToItem(node);
}

void CTreeCtrlJUVL::SelectItemAndMark(QTreeWidgetItem *item) {
    SetDropHighlight(item);
    if (item)
        setCurrentItem(item);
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
    StartScrollTimer();
}

void CTreeCtrlJUVL::OnLeftPress(QMouseEvent *event, const TreeHit &hit) {
    m_pressTime = Clock().NowMs();
    m_pressed = QPersistentModelIndex();
    if (hit.flags == treehit::OnStateIcon) {
        ToggleCheck(hit.item);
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

void CTreeCtrlJUVL::mouseMoveEvent(QMouseEvent *event) {
    m_cursor = event->position().toPoint();
    if (!m_dragging && (event->buttons() & Qt::LeftButton)) {
        QTreeWidgetItem *pressed = ItemOf(m_pressed);
        if (pressed && IsBeyondDragDistance(m_pressPoint, m_cursor)) {
            m_pressed = QPersistentModelIndex();
            OnBeginDrag(pressed);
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
    if (m_dragImage)
        m_dragImage->move(m_cursor - kTreeDragHotSpot);
    CTreeCtrlCommon::OnScrollTick();
}

void CTreeCtrlJUVL::EndDrag() {
    m_dragging = false;
    StopScrollTimer();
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
        Clock().NowMs() - m_pressTime <= kTreeQuickClickMs || IsAncestor(target, source))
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
    const TreeHit hit = Delegate().HitTest(event->position().toPoint());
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
        const TreeNeighbours neighbours = NeighboursOfBranch(*this, selected);
        if (Notify(treenotify::DeleteItem, nullptr, selected) != 0) {
            if (QTreeWidgetItem *neighbour = neighbours.after.isValid() ? ItemOf(neighbours.after)
                                                                        : ItemOf(neighbours.before))
                SelectItemAndMark(neighbour);
        }
    }
    QTreeWidget::keyReleaseEvent(event);
}

void CTreeCtrlJUVL::paintEvent(QPaintEvent *event) {
    QTreeWidget::paintEvent(event);
    PaintTreeInsertMark(*this, GetInsertMark(), true);
}

void CTreeCtrlJUVL::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTreeWidget::currentChanged(current, previous);
    QTreeWidgetItem *node = itemFromIndex(current);
    Notify(treenotify::SelChanging, nullptr, node);
    Notify(treenotify::SelChanged, nullptr, node);
    if (node)
        Q_EMIT SelectionNotified(node);
}

void CTreeCtrlJUVL::SetInsertMark(QTreeWidgetItem *item) {
    m_insertMark = IndexOf(item);
    viewport()->update();
}

} // namespace zyl
