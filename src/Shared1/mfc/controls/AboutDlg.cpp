#include "Shared1/mfc/controls/AboutDlg.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/util/ProductVersion.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyl {

CAboutDlg::CAboutDlg(QWidget *parent) : CDialogJUVL(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Control(IDC_BUILD_DATE, new QLabel));
    layout->addLayout(MakeButtonRow({mfc::IDOK}));
}

bool CAboutDlg::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    mfc::SetWindowText(GetDlgItem(IDC_BUILD_DATE), GetBuildDateString());
    return true;
}

} // namespace zyl
