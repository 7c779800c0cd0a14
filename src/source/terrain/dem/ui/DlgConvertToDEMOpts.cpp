#include "source/terrain/dem/ui/DlgConvertToDEMOpts.h"

#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "source/terrain/dem/DemToTinCommand.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zyl {

bool dmRunDemConversionOptions(bool &a_triangulate, bool &a_deleteDem, std::int32_t &a_filterRank) {
    CDlgConvertToDEMOpts dialog(a_triangulate, a_deleteDem, a_filterRank);
    if (dialog.DoModal() != mfc::IDOK)
        return false;
    a_triangulate = dialog.m_triangulate;
    a_deleteDem = dialog.m_deleteDem;
    a_filterRank = dialog.m_filterRank;
    return true;
}

void dmRunDemToTinCommand(bool a_filtered) {
    DemToTinOptions &stored = dmDemToTinOptions();
    DemToTinOptions chosen = stored;
    if (!a_filtered)
        chosen.filterRank = -1;
    if (!dmRunDemConversionOptions(chosen.triangulate, chosen.deleteDem, chosen.filterRank))
        return;
    stored.triangulate = chosen.triangulate;
    stored.deleteDem = chosen.deleteDem;
    if (a_filtered)
        stored.filterRank = chosen.filterRank;
    dmConvertDemToTin(a_filtered, chosen);
}

CDlgConvertToDEMOpts::CDlgConvertToDEMOpts(bool a_triangulate, bool a_deleteDem,
                                           std::int32_t a_filterRank, QWidget *a_parent)
    : CDialogJUVL(IDD, a_parent), m_triangulate(a_triangulate), m_deleteDem(a_deleteDem),
      m_filterRank(a_filterRank) {
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Control(IDC_TRIANGULATE, new QCheckBox("Triangulate new TIN")));
    layout->addWidget(Control(IDC_DELETE_DEM, new QCheckBox("Delete DEM")));
    auto *rank = new QHBoxLayout;
    rank->addWidget(Control(10, new QLabel("Filter rank")));
    rank->addWidget(Control(IDC_FILTER_RANK, new CEditJUVLInt));
    layout->addLayout(rank);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    setWindowTitle("DEM Conversion Options");
}

bool CDlgConvertToDEMOpts::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    EnableDlgItem(this, IDC_FILTER_RANK, m_filterRank != -1);
    return true;
}

void CDlgConvertToDEMOpts::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_CheckBool(pDX, IDC_TRIANGULATE, m_triangulate);
    DDX_CheckBool(pDX, IDC_DELETE_DEM, m_deleteDem);
    DDX_IntEdit(pDX, IDC_FILTER_RANK, m_filterRank);
}

} // namespace zyl
