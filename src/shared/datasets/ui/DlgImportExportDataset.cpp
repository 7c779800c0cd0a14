#include "shared/datasets/ui/DlgImportExportDataset.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"

#include <QVBoxLayout>

namespace zyl {

CDlgImportExportDataset::CDlgImportExportDataset(int choice)
    : CDialogJUVL(IDD, nullptr), m_choice(choice) {
    auto *layout = new QVBoxLayout(this);
    auto *generic = Control(IDC_GENERIC, new CRadioButtonJUVL);
    generic->setText("Generic scalar file");
    auto *grass = Control(IDC_GRASS, new CRadioButtonJUVL);
    grass->setText("GRASS ASCII grid file");
    auto *arcInfo = Control(IDC_ARCINFO, new CRadioButtonJUVL);
    arcInfo->setText("Arc/Info ASCII grid file");
    layout->addWidget(generic);
    layout->addWidget(grass);
    layout->addWidget(arcInfo);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, mfc::ID_HELP_BUTTON}));
}

bool CDlgImportExportDataset::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    setWindowTitle("File Formats");
    return true;
}

void CDlgImportExportDataset::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    int checked = m_choice;
    DDX_Radio(pDX, IDC_GENERIC, checked);
    if (checked >= 0)
        m_choice = checked;
}

} // namespace zyl

bool fnRunImportExportDatasetDialog(int &choice) {
    static int remembered = 0;
    zyl::CDlgImportExportDataset dialog(remembered);
    const bool ok = dialog.DoModal() == zyl::mfc::IDOK;
    if (ok)
        remembered = dialog.m_choice;
    choice = remembered;
    return ok;
}
