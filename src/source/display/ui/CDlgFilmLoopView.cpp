#include "source/display/ui/CDlgFilmLoopView.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

CDlgFilmLoopView::CDlgFilmLoopView(QWidget *parent) : CDialogJUVL(kTemplateId, parent) {
    setWindowTitle("Add View");
    auto *layout = new QVBoxLayout(this);
    auto *viewBox = new QGroupBox("Next View");
    auto *form = new QFormLayout(viewBox);
    form->addRow("Bearing:", Control(kBearingId, new zyl::CEditJUVLFloat));
    form->addRow("Dip:", Control(kDipId, new zyl::CEditJUVLFloat));
    form->addRow("Number of steps to this view:", Control(kStepsId, new zyl::CEditJUVLInt));
    layout->addWidget(viewBox);
    layout->addLayout(
        MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL, zyl::mfc::ID_HELP_BUTTON}));
}

void CDlgFilmLoopView::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kDipId))->SetRange(-90.0, 90.0);
        static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kBearingId))->SetRange(0.0, 360.0);
        static_cast<zyl::CEditJUVLInt *>(GetDlgItem(kStepsId))->SetRange(0, 1000);
    }
    DDX_FloatEdit(pDX, kBearingId, bearing, -1);
    DDX_FloatEdit(pDX, kDipId, dip, -1);
    DDX_IntEdit(pDX, kStepsId, steps);
}
