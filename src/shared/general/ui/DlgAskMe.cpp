#include "shared/general/ui/DlgAskMe.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/num_util/NumberToString.h"
#include "Shared1/qt/TextConversion.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace zyl {

CDlgAskMe::CDlgAskMe() : CDialogJUVL(IDD, nullptr) {
    auto *layout = new QVBoxLayout(this);
    m_group = Control(IDC_PROMPT, new QGroupBox("Prompt string"));
    new QVBoxLayout(m_group);
    layout->addWidget(m_group);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    setWindowTitle("Prompt For Name");
}

bool CDlgAskMe::OnInitDialog() {
    // The box of the mode takes the value's place.
    if (m_mode == Integer)
        m_edit = new CEditJUVLInt;
    else if (m_mode == Real)
        m_edit = new CEditJUVLFloat;
    else
        m_edit = new CEditJUVL;
    m_group->layout()->addWidget(Control(IDC_VALUE, m_edit));
    CDialogJUVL::OnInitDialog();
    if (auto *integer = dynamic_cast<CEditJUVLInt *>(m_edit)) {
        integer->SetRange(m_intLower, m_intUpper);
    } else if (auto *real = dynamic_cast<CEditJUVLFloat *>(m_edit)) {
        real->SetRange(m_realLower, m_realUpper);
        if (m_formatFlags & NUM_MAX_DECIMALS)
            real->SetTrimmedPrecision(m_decimals);
        else
            real->SetPrecision(m_decimals);
    }
    m_edit->setFocus();
    m_edit->selectAll();
    setWindowTitle(qt::ToQString(m_title));
    return false;
}

void CDlgAskMe::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PROMPT, m_prompt);
    if (m_mode == Integer)
        DDX_IntEdit(pDX, IDC_VALUE, m_intValue);
    else if (m_mode == Real)
        DDX_FloatEdit(pDX, IDC_VALUE, m_realValue, -1);
    else
        DDX_Text(pDX, IDC_VALUE, m_text);
}

} // namespace zyl
