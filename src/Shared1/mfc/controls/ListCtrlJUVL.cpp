#include "Shared1/mfc/controls/ListCtrlJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/util/StatusPrompt.h"

#include <QMouseEvent>

namespace zyl {

CListCtrlJUVL::CListCtrlJUVL(QWidget *parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::StyledPanel);
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListWidget::itemSelectionChanged, this, &CListCtrlJUVL::Changed);
    connect(this, &QListWidget::itemChanged, this, &CListCtrlJUVL::OnItemChanged);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last; ++row)
                    ApplyItemFlags(item(row));
            });
}

void CListCtrlJUVL::ApplyItemFlags(QListWidgetItem *entry) const {
    if (!entry)
        return;
    Qt::ItemFlags flags = entry->flags();
    flags.setFlag(Qt::ItemIsEditable, m_editLabels);
    flags.setFlag(Qt::ItemIsUserCheckable, m_checkBoxes);
    entry->setFlags(flags);
    if (m_checkBoxes && !entry->data(Qt::CheckStateRole).isValid())
        entry->setCheckState(Qt::Unchecked);
}

void CListCtrlJUVL::SetEditLabels(bool on) {
    m_editLabels = on;
    // A click on the selected item opens its editor.
    setEditTriggers(on ? QAbstractItemView::SelectedClicked : QAbstractItemView::NoEditTriggers);
    const QSignalBlocker quiet(this);
    for (int row = 0; row < count(); ++row)
        ApplyItemFlags(item(row));
}

void CListCtrlJUVL::SetCheckBoxes(bool on) {
    m_checkBoxes = on;
    const QSignalBlocker quiet(this);
    for (int row = 0; row < count(); ++row)
        ApplyItemFlags(item(row));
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
    if (exclusive && !IsSingleSelection())
        clearSelection();
    if (IsSingleSelection())
        setCurrentItem(entry);
    entry->setSelected(true);
    return true;
}

void CListCtrlJUVL::UseSmallFont() {
    if (!m_smallFont.IsOn())
        m_smallFont.Set(*this, true);
}

void CListCtrlJUVL::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    m_hotItem = row(itemAt(event->position().toPoint()));
    if (IsSingleSelection() && m_hotItem < 0) {
        if (event->button() == Qt::LeftButton) {
            const int selected = GetFirstSelectedItem();
            if (state() == QAbstractItemView::EditingState) {
                // Taking the focus ends the editor as any click away does;
                // the selection stays.
                setFocus(Qt::MouseFocusReason);
                SelectItem(selected, true);
            }
            if (!m_checkBoxes)
                return;
            m_pressedSelection = selected;
            QListWidget::mousePressEvent(event);
        }
        // Other buttons on empty space do nothing.
        return;
    }
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        Q_EMIT RightButtonDown(static_cast<std::uint32_t>(event->modifiers()),
                               event->position().toPoint());
}

void CListCtrlJUVL::mouseDoubleClickEvent(QMouseEvent *event) {
    if (IsSingleSelection() && !itemAt(event->position().toPoint()))
        return;
    QListWidget::mouseDoubleClickEvent(event);
}

void CListCtrlJUVL::mouseMoveEvent(QMouseEvent *event) {
    m_hotItem = row(itemAt(event->position().toPoint()));
    mfc::NotifyControlHover(this);
    // Hovering never selects: only moves with a button held reach the list.
    if (event->buttons() != Qt::NoButton)
        QListWidget::mouseMoveEvent(event);
}

void CListCtrlJUVL::leaveEvent(QEvent *event) {
    m_hotItem = -1;
    QListWidget::leaveEvent(event);
}

void CListCtrlJUVL::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
    QListWidget::closeEditor(editor, hint);
    ClearStatusMessage();
}

void CListCtrlJUVL::OnItemChanged(QListWidgetItem *entry) {
    Q_EMIT Changed();
    // A check box clicked outside the items of a single-selection list must
    // not move the selection the press found.
    if (m_checkBoxes && IsSingleSelection() && m_hotItem < 0 && m_pressedSelection >= 0 &&
        row(entry) != m_pressedSelection && entry->isSelected()) {
        const int pressed = m_pressedSelection;
        m_pressedSelection = -1;
        SelectItem(pressed, true);
    }
}

} // namespace zyl
