#include "Shared1/mfc/controls/DialogToolBar.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/ToolBarInDialog.h"
#include "shared/mfc/ResourceTables.h"

#include <QAction>
#include <QEvent>

namespace zyl {

CDialogToolBar::CDialogToolBar(QWidget *parent)
    : QWidget(parent), m_toolBar(new CToolBarInDialog(this)) {
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    connect(m_toolBar, &CToolBarInDialog::CommandTriggered, this,
            [this](int command) { Q_EMIT ToolBarCommand(command, mfc::GetDlgCtrlID(this)); });
}

bool CDialogToolBar::Create(int toolBarResourceId, bool radio, int checkedIndex) {
    hide();
    m_toolBar->SetCheckGroup(radio);
    const bool loaded =
        m_toolBar->LoadToolBarResource(mfc::ResourceTables::NumberName(toolBarResourceId));
    FollowEnabledState();
    m_toolBar->adjustSize();
    setFixedSize(m_toolBar->sizeHint());
    m_toolBar->setGeometry(rect());
    if (radio)
        SetCheckedButton(checkedIndex);
    show();
    return loaded;
}

int CDialogToolBar::GetCheckedButton() const {
    for (int i = 0; i < m_toolBar->GetButtonCount(); ++i)
        if (m_toolBar->GetButtonAction(i)->isChecked())
            return i;
    return -1;
}

void CDialogToolBar::SetCheckedButton(int index) {
    if (QAction *checked = m_toolBar->GetButtonAction(index))
        checked->setChecked(true);
    for (int i = 0; i < m_toolBar->GetButtonCount(); ++i)
        if (i != index)
            m_toolBar->GetButtonAction(i)->setChecked(false);
}

void CDialogToolBar::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        FollowEnabledState();
}

void CDialogToolBar::FollowEnabledState() {
    for (int i = 0; i < m_toolBar->GetButtonCount(); ++i)
        m_toolBar->GetButtonAction(i)->setEnabled(isEnabled());
}

} // namespace zyl
