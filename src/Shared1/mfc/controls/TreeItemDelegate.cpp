#include "Shared1/mfc/controls/TreeItemDelegate.h"

#include <QLineEdit>
#include <QPainter>
#include <QTreeWidget>

#include <algorithm>

namespace zyl {

CTreeItemDelegate::CTreeItemDelegate(QTreeWidget *tree,
                                     std::function<void(QTreeWidgetItem *, QString)> labelEdited)
    : QStyledItemDelegate(tree), m_tree(tree), m_labelEdited(std::move(labelEdited)) {}

QRect CTreeItemDelegate::PartRect(QTreeWidgetItem *item, unsigned part) const {
    const QModelIndex index = m_tree->indexFromItem(item);
    if (!index.isValid())
        return {};
    QStyleOptionViewItem option;
    option.initFrom(m_tree);
    option.widget = m_tree;
    option.rect = m_tree->visualRect(index);
    const int iconExtent = m_tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_tree);
    option.decorationSize =
        m_tree->iconSize().isValid() ? m_tree->iconSize() : QSize(iconExtent, iconExtent);
    initStyleOption(&option, index);
    QStyle *style = m_tree->style();
    switch (part) {
    case treehit::OnStateIcon:
        if (!(option.features & QStyleOptionViewItem::HasCheckIndicator))
            return {};
        return style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, m_tree);
    case treehit::OnIcon:
        if (!(option.features & QStyleOptionViewItem::HasDecoration))
            return {};
        return style->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, m_tree);
    case treehit::OnLabel: {
        QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, m_tree);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1;
        text.setWidth(
            std::min(text.width(), option.fontMetrics.horizontalAdvance(option.text) + 2 * margin));
        return text;
    }
    default:
        return {};
    }
}

TreeHit CTreeItemDelegate::HitTest(QPoint point) const {
    TreeHit hit;
    hit.item = m_tree->itemAt(point);
    if (!hit.item) {
        hit.flags = treehit::Nowhere;
        return hit;
    }
    const QRect cell = m_tree->visualItemRect(hit.item);
    if (point.x() < cell.left()) {
        const bool hasButton = hit.item->childCount() > 0 ||
                               hit.item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
        hit.flags = hasButton && point.x() >= cell.left() - m_tree->indentation()
                        ? treehit::OnButton
                        : treehit::OnIndent;
        return hit;
    }
    for (unsigned part : {treehit::OnStateIcon, treehit::OnIcon, treehit::OnLabel})
        if (PartRect(hit.item, part).contains(point)) {
            hit.flags = part;
            return hit;
        }
    hit.flags = treehit::OnRight;
    return hit;
}

void CTreeItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    if (index.isValid() && index == m_dropHighlight) {
        QStyleOptionViewItem marked(option);
        marked.state |= QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, marked, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

void CTreeItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                     const QModelIndex &index) const {
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        if (QTreeWidgetItem *item = m_tree->itemFromIndex(index))
            m_labelEdited(item, line->text());
}

bool CTreeItemDelegate::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                                    const QModelIndex &) {
    // The trees decide what a click on a check box does.
    return false;
}

} // namespace zyl
