#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellTextAndButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace zyl {

bool CGridCellExtendedBase::OnCellKey(int, int, QPoint, int) { return false; }

bool CGridCellExtendedBase::StartEditor(QPoint point, int row, int col, int key) {
    CGridCtrl *grid = GetGrid();
    if (!grid || IsDisabled())
        return false;
    QRect rect;
    if (!grid->GetCellRect(row, col, rect)) {
        m_ownEditRequest = false;
        return false;
    }
    m_ownEditRequest = true;
    Edit(row, col, rect.adjusted(0, 0, -1, -1), point, CGridCtrl::IN_PLACE_EDIT_ID, key);
    m_ownEditRequest = false;
    return true;
}

bool CGridCellExtendedBase::OpenEditorByMouse(QPoint point, int row, int col) {
    CGridCtrl *grid = GetGrid();
    QRect rect;
    if (!grid || !grid->IsCellEditable(row, col) || !grid->GetCellRect(row, col, rect))
        return false;
    m_ownEditRequest = true;
    Edit(row, col, rect.adjusted(0, 0, -1, -1), point, CGridCtrl::IN_PLACE_EDIT_ID,
         GRID_EDIT_BY_MOUSE);
    m_ownEditRequest = false;
    return true;
}

QSize CGridCellExtendedBase::ExtentWithButtonStrip(QPainter *painter) {
    const QSize size = CGridCell::GetCellExtent(painter);
    return size + QSize(CGridCellTextAndButton::ButtonStripWidth(size.width()), 0);
}

bool CGridCellExtendedBase::TextRectBesideButtonStrip(QRect &rect) {
    rect.setRight(rect.right() - CGridCellTextAndButton::ButtonStripWidth(rect.width()));
    return CGridCell::GetTextRect(rect);
}

bool CGridCellExtendedBase::DrawWithArrow(QPainter *painter, int row, int col, QRect rect,
                                          bool paintBackground, bool showArrow) {
    CGridCtrl *grid = GetGrid();
    const bool arrow = grid && grid->IsEditable() && !IsReadOnly() && showArrow;
    const int strip = arrow ? CGridCellTextAndButton::ButtonStripWidth(rect.width()) : 0;
    const bool drawn =
        CGridCell::Draw(painter, row, col, rect.adjusted(0, 0, -strip, 0), paintBackground);
    if (drawn && arrow) {
        QStyleOptionComboBox option;
        option.rect = QRect(rect.right() - strip + 1, rect.top(), strip, rect.height());
        option.subControls = QStyle::SC_ComboBoxArrow;
        option.state = IsDisabled() ? QStyle::State_None : QStyle::State_Enabled;
        grid->style()->drawComplexControl(QStyle::CC_ComboBox, &option, painter, grid);
    }
    return drawn;
}

} // namespace zyl
