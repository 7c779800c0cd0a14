#include "source/display/ui/CDlgDispOptsDEM.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/etree/ETreeItem.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/Hydrology/flDrainUnits.h"
#include "source/Main/FrameSenders.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDispOptsPageActions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/CDlgDEMAccumulationOpts.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpDispOptsPageControls.h"
#include "source/display/ui/dpRunDatasetContourOptionsDialog.h"
#include "source/terrain/dem/DemList.h"

#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace {

constexpr std::initializer_list<int> kDemPageCheckIds = {
    1108, 1113, 1114, 1115, 1123, 1126, 1127, 1129, 1117, 1118, 1119, 1120, 1131, 1132, 1133};

// A grid switch: its check box, its explorer item (when there is one) and
// its program-wide flag.
struct DemGridSwitch {
    int checkId;
    zyl::ETreeItem *item;
    bool &flag;
};

std::array<DemGridSwitch, 3> DemGridSwitches() {
    return {{{CDlgDispOptsDEM::kRainfallGridId, daRainGridItem(), g_displaydemrainfallgrids},
             {CDlgDispOptsDEM::kLandUseGridsId, daLandUseGridItem(), g_displaydemlandusegrids},
             {CDlgDispOptsDEM::kSoilTypeGridsId, daSoilGridItem(), g_displaydemsoiltypegrids}}};
}

} // namespace

CDlgDispOptsDEM::CDlgDispOptsDEM(QWidget *parent) : CPropertyPageJUVL(kTemplateId, parent) {
    SetTabTitle("DEM");
    auto *grid = new QGridLayout(this);
    const std::pair<int, const char *> attributeChecks[] = {
        {1108, "Watershed"},         {1113, "Stream"},          {1114, "Flow Direction"},
        {1115, "Flow Accumulation"}, {1123, "Points"},          {1126, "Flat DEM Cells"},
        {1127, "No Data Cells"},     {1129, "Depression Cells"}};
    const int colourIds[] = {1109, 1110, 1111, 1112, 1124, 1125, 1128, 1130};
    int row = 0;
    for (const auto &[checkId, text] : attributeChecks) {
        dpAddPageCheckBox(*this, *grid, row, 0, checkId, text);
        const int colourId = colourIds[row];
        dpAddPageColourButton(*this, *grid, row++, 1, colourId,
                              colourId == 1124 ? new zyl::CColorButtonPoint
                                               : new zyl::CColorButton);
    }
    grid->addWidget(new QLabel("Point Display Step:"), row, 0);
    grid->addWidget(Control(kDisplayStepId, new zyl::CEditJUVLInt), row++, 1);
    grid->addWidget(new QLabel("Min Accumulation For Display:"), row, 0);
    grid->addWidget(Control(kMinAccumulationId, new zyl::CEditJUVLFloat), row, 1);
    grid->addWidget(Control(kUnitsLabelId, new QLabel), row++, 2);
    const std::pair<int, const char *> switches[] = {
        {1117, "Color Fill Drainage Basins"}, {1118, "Display Basin Patterns"},
        {1119, "Fill Basin Boundary Only"},   {1120, "DEM Contours"},
        {kRainfallGridId, "Rainfall Grid"},   {kLandUseGridsId, "Land Use Grids"},
        {kSoilTypeGridsId, "Soil Type Grids"}};
    for (const auto &[checkId, text] : switches)
        dpAddPageCheckBox(*this, *grid, row++, 0, checkId, text);
    const std::pair<int, const char *> buttons[] = {
        {kChangeUnitsId, "Change Units..."},
        {kAccumulationIntervalsId, "Accumulation Intervals..."},
        {kContourOptionsId, "Options..."},
        {kAllOffId, "All off"},
        {kAllOnId, "All on"}};
    for (const auto &[id, text] : buttons)
        grid->addWidget(Control(id, new zyl::CButtonJUVL(text)), row++, 1);

    const auto onClick = [this](int id, auto action) {
        connect(static_cast<QPushButton *>(GetDlgItem(id)), &QPushButton::clicked, this, action);
    };
    onClick(kChangeUnitsId, [this] { OnChangeUnits(); });
    onClick(kAccumulationIntervalsId, [] {
        CDlgDEMAccumulationOpts dialog;
        dialog.DoModal();
    });
    onClick(kContourOptionsId,
            [] { dpShowPageMessage(dpEditDemContourOptions(dpRunDatasetContourOptionsDialog)); });
    onClick(kAllOffId, [this] { dpSetPageCheckBoxes(*this, kDemPageCheckIds, false); });
    onClick(kAllOnId, [this] { dpSetPageCheckBoxes(*this, kDemPageCheckIds, true); });
}

void CDlgDispOptsDEM::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_DispAttFill(pDX, 1109, 1108, m_record.m_demwatershedatt);
    DDX_DispAttLine(pDX, 1110, 1113, m_record.m_demstreamatt);
    DDX_DispAttFill(pDX, 1111, 1114, m_record.m_demflowdirectionatt);
    DDX_DispAttFill(pDX, 1112, 1115, m_record.m_demflowaccumulationatt);
    DDX_DispAttPoint(pDX, 1124, 1123, m_record.m_dempointatt);
    DDX_DispAttFill(pDX, 1125, 1126, m_record.m_demflatcellatt);
    DDX_DispAttFill(pDX, 1128, 1127, m_record.m_demnodatacellatt);
    DDX_DispAttFill(pDX, 1130, 1129, m_record.m_demdepressioncellatt);
    DDX_IntEdit(pDX, kDisplayStepId, m_record.m_demdisplaystep);
    DDX_FloatEdit(pDX, kMinAccumulationId, m_record.m_demminaccumdisplay, -1);
    DDX_CheckBool(pDX, 1117, m_record.m_demcolorfillbasinsatt);
    DDX_CheckBool(pDX, 1118, m_record.m_displaydembasinpatterns);
    DDX_CheckBool(pDX, 1119, m_record.m_demfillbasinboundaryonlyatt);
    DDX_CheckBool(pDX, 1120, m_record.m_demcontours);
}

bool CDlgDispOptsDEM::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    for (const DemGridSwitch &gridSwitch : DemGridSwitches())
        static_cast<QCheckBox *>(GetDlgItem(gridSwitch.checkId))
            ->setChecked(gridSwitch.item ? gridSwitch.item->IsChecked() : gridSwitch.flag);
    m_shownDisplayStep = static_cast<zyl::CEditJUVLInt *>(GetDlgItem(kDisplayStepId))->GetValue();
    ShowUnits();
    return true;
}

void CDlgDispOptsDEM::ShowUnits() {
    static_cast<QLabel *>(GetDlgItem(kUnitsLabelId))
        ->setText(QString::fromStdString(dpDrainageAreaUnitsLabel()));
}

void CDlgDispOptsDEM::OnChangeUnits() {
    flEditDrainUnits();
    ShowUnits();
    auto *minimum = static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kMinAccumulationId));
    if (std::fabs(minimum->GetValue() - g_demminaccumdisplay) > 1e-6)
        minimum->SetValue(g_demminaccumdisplay, 4);
}

void CDlgDispOptsDEM::OnOK() {
    for (const DemGridSwitch &gridSwitch : DemGridSwitches()) {
        const bool on = static_cast<QCheckBox *>(GetDlgItem(gridSwitch.checkId))->isChecked();
        if (gridSwitch.item)
            gridSwitch.item->SetChecked(on ? 1 : 0, true, true);
        gridSwitch.flag = on;
    }
    const int step = static_cast<zyl::CEditJUVLInt *>(GetDlgItem(kDisplayStepId))->GetValue();
    if (step != m_shownDisplayStep)
        dpFreeActiveDemContours();
    UpdateData(true);
    m_record.Apply();
    dispRefreshAll();
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
