#include "source/display/ui/CDlgDispOptsScatter.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/SpinButtonCtrlJUVL.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/Main/FrameSenders.h"
#include "source/display/dpDatasetContourOptions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpDispOptsPageControls.h"
#include "source/display/ui/dpRunDatasetContourOptionsDialog.h"
#include "source/scatter/scContourSettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

CDlgDispOptsScatter::CDlgDispOptsScatter(QWidget *parent)
    : CPropertyPageJUVL("Scatter Point", parent) {
    auto *layout = new QGridLayout(this);
    int row = 0;
    dpAddPageCheckBox(*this, *layout, row++, 0, kSymbolsId, "Symbols");
    dpAddPageCheckBox(*this, *layout, row, 0, kNumbersId, "Numbers");
    dpAddPageColourButton(*this, *layout, row++, 1, 1201, new zyl::CColorButtonText);
    dpAddPageCheckBox(*this, *layout, row, 0, kValuesId, "Data Set Values");
    dpAddPageColourButton(*this, *layout, row++, 1, 1203, new zyl::CColorButtonText);
    m_contours = dpAddPageCheckBox(*this, *layout, row, 0, kContoursId, "Contours");
    auto *options = Control(kOptionsId, new zyl::CButtonJUVL("Options..."));
    layout->addWidget(options, row++, 1);
    auto *radius = new QHBoxLayout;
    radius->addWidget(Control(kRadiusLabelId, new QLabel("Radius:")));
    radius->addWidget(Control(kRadiusId, new zyl::CEditJUVLInt));
    auto *spin = Control(kRadiusSpinId, new zyl::CSpinButtonCtrlJUVL);
    radius->addWidget(spin);
    layout->addLayout(radius, row++, 0, 1, 2);
    auto *zMagnification = new QHBoxLayout;
    zMagnification->addWidget(Control(kZMagLabelId, new QLabel("Z magnification:")));
    zMagnification->addWidget(Control(kZMagId, new zyl::CEditJUVLFloat));
    layout->addLayout(zMagnification, row++, 0, 1, 2);
    auto *allButtons = new QHBoxLayout;
    auto *allOff = Control(kAllOffId, new zyl::CButtonJUVL("All off"));
    auto *allOn = Control(kAllOnId, new zyl::CButtonJUVL("All on"));
    allButtons->addWidget(allOff);
    allButtons->addWidget(allOn);
    layout->addLayout(allButtons, row, 0, 1, 2);
    spin->SetBuddy(kRadiusId);

    // "All on" and "All off" leave the enabling of the contour controls.
    connect(allOff, &QPushButton::clicked, this, [this] {
        dpSetPageCheckBoxes(*this, {kSymbolsId, kNumbersId, kValuesId, kContoursId}, false);
    });
    connect(allOn, &QPushButton::clicked, this, [this] {
        dpSetPageCheckBoxes(*this, {kSymbolsId, kNumbersId, kValuesId, kContoursId}, true);
    });
    connect(static_cast<QAbstractButton *>(GetDlgItem(kContoursId)), &QAbstractButton::clicked,
            this, [this] { EnableContourControls(); });
    connect(static_cast<QAbstractButton *>(GetDlgItem(kOptionsId)), &QAbstractButton::clicked, this,
            [this] { OnOptions(); });
}

void CDlgDispOptsScatter::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_Check(pDX, kSymbolsId, m_record.m_display2Ddatasymbol);
    DDX_DispAttFont(pDX, 1201, kNumbersId, m_record.m_2Dscattereddatanumberatt);
    DDX_DispAttFont(pDX, 1203, kValuesId, m_record.m_2Dscattereddatavaluesatt);
}

bool CDlgDispOptsScatter::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    const scScatterContourSettings &contours = scContourSettings();
    m_contours->setChecked(contours.showContours);
    EnableContourControls();
    auto *spin = static_cast<zyl::CSpinButtonCtrlJUVL *>(GetDlgItem(kRadiusSpinId));
    spin->SetRange(1, 500);
    spin->SetPos(contours.radius);
    static_cast<zyl::CEditJUVLInt *>(GetDlgItem(kRadiusId))->SetValue(contours.radius);
    static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kZMagId))->SetValue(contours.zMagnification, -1);
    return true;
}

void CDlgDispOptsScatter::EnableContourControls() {
    const bool shown = m_contours->isChecked();
    for (const int id :
         {kOptionsId, kRadiusLabelId, kRadiusId, kRadiusSpinId, kZMagLabelId, kZMagId})
        GetDlgItem(id)->setEnabled(shown);
}

void CDlgDispOptsScatter::OnOptions() {
    dpShowPageMessage(dpEditScatterContourOptions(dpRunDatasetContourOptionsDialog));
}

void CDlgDispOptsScatter::OnOK() {
    UpdateData(true);
    m_record.Apply();
    scScatterContourSettings &contours = scContourSettings();
    contours.showContours = m_contours->isChecked();
    contours.radius = static_cast<zyl::CSpinButtonCtrlJUVL *>(GetDlgItem(kRadiusSpinId))->GetPos();
    contours.zMagnification = static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kZMagId))->GetValue();
    dispRefreshAll();
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
