#include "Shared1/mfc/spreadsheet/InPlaceButton.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/grid/GridCtrl.h"

#include <QApplication>
#include <QMouseEvent>

namespace zyl {

CInPlaceButton::CInPlaceButton(CGridCtrl *grid, QRect rect, const QString &caption, int row,
                               int col, bool checkable, bool checked)
    : QPushButton(caption, grid->viewport()), m_grid(grid), m_row(row), m_col(col) {
    mfc::SetDlgCtrlID(this, BUTTON_ID);
    setAttribute(Qt::WA_DeleteOnClose);
    setCheckable(checkable);
    setChecked(checked);
    setGeometry(rect);
    setDown(true);
    show();
    grabMouse();
    connect(this, &QPushButton::clicked, this, [this] { OnClicked(); });
}

void CInPlaceButton::mouseReleaseEvent(QMouseEvent *event) {
    releaseMouse();
    const bool inside = rect().contains(event->position().toPoint());
    setDown(false);
    if (inside && event->button() == Qt::LeftButton)
        click();
    if (m_grid) {
        m_grid->setFocus();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(0, 0),
                            event->button(), event->buttons(), event->modifiers());
        QApplication::sendEvent(m_grid->viewport(), &release);
    }
    close();
}

void CInPlaceButton::OnClicked() {
    CGridCellBase *cell = m_grid ? m_grid->GetCell(m_row, m_col) : nullptr;
    if (!cell)
        return;
    if (isCheckable())
        cell->SetData(isChecked() ? 1 : 0);
    m_grid->SendNotify(gridnotify::CellAction, m_row, m_col);
    m_grid->InvalidateCellRect(m_row, m_col);
}

} // namespace zyl
