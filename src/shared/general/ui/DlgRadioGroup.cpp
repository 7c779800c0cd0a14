#include "shared/general/ui/DlgRadioGroup.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/qt/TextConversion.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyl {

CDlgRadioGroup::CDlgRadioGroup(const char *title, const char *option1, const char *option2,
                               int *choice, const char *question, int hideCancel)
    : CDialogJUVL("IDD_STANDARD_RADIO", nullptr), m_choice(choice ? *choice : 0),
      m_title(title ? title : ""), m_option1(option1 ? option1 : ""),
      m_option2(option2 ? option2 : ""), m_question(question ? question : ""),
      m_hideCancel(hideCancel) {
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Control(IDC_QUESTION, new QLabel));
    layout->addWidget(Control(IDC_OPTION1, new CRadioButtonJUVL));
    layout->addWidget(Control(IDC_OPTION2, new CRadioButtonJUVL));
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    setWindowTitle("Dialog");
}

bool CDlgRadioGroup::OnInitDialog() {
    // Without a question the dialog is that much lower; the layout closes the gap.
    GetDlgItem(IDC_QUESTION)->setVisible(!m_question.empty());
    // Without Cancel, OK takes its place at the right.
    GetDlgItem(mfc::IDCANCEL)->setVisible(m_hideCancel == 0);
    CDialogJUVL::OnInitDialog();
    setWindowTitle(qt::ToQString(m_title));
    mfc::SetWindowText(GetDlgItem(IDC_OPTION1), m_option1);
    mfc::SetWindowText(GetDlgItem(IDC_OPTION2), m_option2);
    mfc::SetWindowText(GetDlgItem(IDC_QUESTION), m_question);
    return true;
}

void CDlgRadioGroup::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_OPTION1, m_choice);
}

} // namespace zyl
