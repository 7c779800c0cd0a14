#include "source/Preferences/ui/DlgCopyToClipScale.h"

#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "source/Preferences/prefCopyScale.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

CDlgCopyToClipScale::CDlgCopyToClipScale()
    : CDialogJUVL(IDD, nullptr), m_scale(prefCopyScale()), m_dontAsk(!prefCopyAskScale()) {
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow("Bitmap scale factor:", Control(IDC_SCALE, new zyl::CEditJUVLFloat));
    layout->addLayout(form);
    layout->addWidget(
        Control(IDC_DONT_ASK,
                new QCheckBox("Don't show this dialog again (available in Edit | Preferences)")));
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));
    setWindowTitle("Copy To Clipboard");
}

bool CDlgCopyToClipScale::OnInitDialog() {
    const bool result = CDialogJUVL::OnInitDialog();
    auto *scale = static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(IDC_SCALE));
    scale->SetRange(1e-6, 100.0);
    scale->setFocus();
    scale->selectAll();
    return result;
}

void CDlgCopyToClipScale::DoDataExchange(zyl::mfc::CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_FloatEdit(pDX, IDC_SCALE, m_scale, -1);
    DDX_CheckBool(pDX, IDC_DONT_ASK, m_dontAsk);
}

void CDlgCopyToClipScale::OnOK() {
    CDialogJUVL::OnOK();
    if (result() != QDialog::Accepted)
        return;
    prefSetCopyScale(m_scale);
    prefSetCopyAskScale(!m_dontAsk);
}
