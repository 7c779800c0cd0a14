#include "source/display/ui/CDlgDEMAccumulationOpts.h"

#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/mfc/ui/ColorButton.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDispOptsPageActions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/DDX_DispAtt.h"

#include <QGridLayout>
#include <QLabel>

#include <string>

CDlgDEMAccumulationOpts::CDlgDEMAccumulationOpts(QWidget *parent)
    : CDialogJUVL(kTemplateId, parent) {
    setWindowTitle("DEM Accumulation Options");
    auto *grid = new QGridLayout(this);
    for (int row = 0; row < 5; ++row) {
        grid->addWidget(Control(kFirstColourId + row, new zyl::CColorButton), row, 0);
        std::string label = "Interval #";
        label += std::to_string(row + 1);
        grid->addWidget(new QLabel(QString::fromStdString(label)), row, 1);
        grid->addWidget(Control(kFirstValueId + row, new zyl::CEditJUVLFloat), row, 2);
    }
    grid->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}), 5, 0, 1, 3);
}

void CDlgDEMAccumulationOpts::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    for (int row = 0; row < 5; ++row) {
        DDX_DisplayAttribute(pDX, kFirstColourId + row, -1, g_accumatt[row]);
        DDX_FloatEdit(pDX, kFirstValueId + row, g_accumintervals[row], -1);
    }
}

void CDlgDEMAccumulationOpts::OnOK() {
    if (!UpdateData(true))
        return;
    g_accumintervalcount = dpCountAccumulationIntervals(g_accumintervals);
    dpSetDisplayFlag(0, true);
    CDialogJUVL::OnOK();
}
