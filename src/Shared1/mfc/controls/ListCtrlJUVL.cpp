#include "Shared1/mfc/controls/ListCtrlJUVL.h"

namespace zyl {

CListCtrlJUVL::CListCtrlJUVL(QWidget *parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &CListCtrlJUVL::Changed);
    connect(this, &QListWidget::itemChanged, this, &CListCtrlJUVL::Changed);
}

int CListCtrlJUVL::GetFirstSelectedItem() const {
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected())
            return row;
    return -1;
}

bool CListCtrlJUVL::SelectItem(int index, bool exclusive) {
    QListWidgetItem *entry = item(index);
    if (!entry)
        return false;
    if (exclusive)
        clearSelection();
    entry->setSelected(true);
    return true;
}

} // namespace zyl
