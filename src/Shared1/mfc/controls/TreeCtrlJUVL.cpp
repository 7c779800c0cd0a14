#include "Shared1/mfc/controls/TreeCtrlJUVL.h"

namespace zyl {

namespace {
constexpr int kTreeCtrlDataRole = Qt::UserRole + 1;
}

CTreeCtrlJUVL::CTreeCtrlJUVL(QWidget *parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) {
                if (current)
                    Q_EMIT SelectionNotified(current);
            });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *node, int) {
        if (node && node == currentItem() && node->childCount() == 0)
            Q_EMIT LeafDoubleClicked(node);
    });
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

void *CTreeCtrlJUVL::GetItemData(const QTreeWidgetItem *node) const {
    return node ? node->data(0, kTreeCtrlDataRole).value<void *>() : nullptr;
}

void CTreeCtrlJUVL::SelectItem(QTreeWidgetItem *node) {
    setCurrentItem(node);
    if (node)
        scrollToItem(node);
}

} // namespace zyl
