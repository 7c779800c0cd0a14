#include "Shared1/mfc/controls/InitDialogBar.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/DataExchange.h"

#include <QApplication>
#include <QMainWindow>

namespace zyl {

CInitDialogBar::CInitDialogBar(QWidget *parent) : QDockWidget(parent), m_content(new QWidget) {
    setWidget(m_content);
    connect(this, &QDockWidget::topLevelChanged, this, &CInitDialogBar::OnFloatingChanged);
}

bool CInitDialogBar::Create(QMainWindow *frame, Qt::DockWidgetArea area, int id) {
    mfc::SetDlgCtrlID(this, id);
    if (frame)
        frame->addDockWidget(area, this);
    return OnInitDialogBar();
}

bool CInitDialogBar::OnInitDialogBar() {
    CDataExchange exchange(m_content, false);
    try {
        DoDataExchange(&exchange);
    } catch (const CDataExchange::Failure &) {
        return false;
    }
    return true;
}

void CInitDialogBar::DoDataExchange(CDataExchange *) {}

void CInitDialogBar::ReleaseFocus() {
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        focus->clearFocus();
}

void CInitDialogBar::OnFloatingChanged(bool floating) {
    if (!m_removeSystemMenu)
        return;
    // A floating bar cannot be closed from its caption; docked, it can.
    setFeatures(floating ? features() & ~QDockWidget::DockWidgetClosable
                         : features() | QDockWidget::DockWidgetClosable);
}

} // namespace zyl
