#include "shared/general/ui/DlgComboBox.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/qt/TextConversion.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zyl {

CDlgComboBox::CDlgComboBox(QWidget *parent) : CDialogJUVL(IDD, parent) {
    auto *layout = new QVBoxLayout(this);
    auto *prompt = Control(IDC_PROMPT, new QPlainTextEdit);
    prompt->setReadOnly(true);
    prompt->setMaximumHeight(60);
    layout->addWidget(prompt);
    m_combo = Control(IDC_LIST, new CComboBoxJUVL);
    layout->addWidget(m_combo);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    setWindowTitle("Prompt For Name");
}

bool CDlgComboBox::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    setWindowTitle(qt::ToQString(m_title));
    for (const std::string &item : m_items)
        m_combo->AddString(item);
    m_combo->SetCurSel(m_selection);
    return true;
}

void CDlgComboBox::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PROMPT, m_prompt);
}

void CDlgComboBox::OnOK() {
    m_selection = m_combo->GetCurSel();
    CDialogJUVL::OnOK();
}

} // namespace zyl
