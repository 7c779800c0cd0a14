#include "Shared1/mfc/controls/PropertyPageJUVL.h"

#include "Shared1/mfc/controls/PropertySheetJUVL.h"
#include "Shared1/qt/TextConversion.h"

namespace zyl {

CPropertyPageJUVL::CPropertyPageJUVL(int templateId, QWidget *parent)
    : CControlPageJUVL(templateId, parent) {}

CPropertyPageJUVL::CPropertyPageJUVL(const char *templateName, QWidget *parent)
    : CControlPageJUVL(templateName, parent) {}

void CPropertyPageJUVL::SetTabTitle(const std::string &title) {
    if (IsInitialised())
        return;
    m_tabTitle = title;
    setWindowTitle(qt::ToQString(title));
}

std::string CPropertyPageJUVL::GetTabTitle() const {
    return m_tabTitle.empty() ? qt::FromQString(windowTitle()) : m_tabTitle;
}

std::string CPropertyPageJUVL::GetHelpTitle() {
    const std::string own = qt::FromQString(windowTitle());
    if (!m_sheet)
        return own;
    const std::string sheet = qt::FromQString(m_sheet->windowTitle());
    return own == sheet ? sheet : sheet + " " + own;
}

bool CPropertyPageJUVL::OnSetActive() {
    ForgetHoveredControl();
    return true;
}

bool CPropertyPageJUVL::OnKillActive() { return true; }

void CPropertyPageJUVL::OnOK() {
    if (m_sheet)
        m_sheet->m_committedPageIndex = m_sheet->GetActiveIndex();
}

void CPropertyPageJUVL::OnCancel() {}

void CPropertyPageJUVL::SetWizardButtons(unsigned buttons) {
    if (m_sheet)
        m_sheet->SetWizardButtons(buttons);
}

bool CPropertyPageJUVL::OnInitDialog() {
    const bool exchanged = UpdateData(false);
    AdjustStaticTexts();
    return exchanged;
}

} // namespace zyl
