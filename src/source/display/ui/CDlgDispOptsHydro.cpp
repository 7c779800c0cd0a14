#include "source/display/ui/CDlgDispOptsHydro.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/Main/FrameSenders.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpHydroPageRules.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpPageControlsWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <string>
#include <tuple>

CDlgDispOptsHydro::CDlgDispOptsHydro(QWidget *parent)
    : CPropertyPageJUVL("Hydrologic Modeling", parent) {
    namespace hp = dpHydroPage;
    auto *layout = new QGridLayout(this);

    auto *icons = new QGridLayout;
    icons->addWidget(Control(hp::kHydrographIcons, new zyl::CToggleBoxJUVL("Hydrograph Icons")), 0,
                     0, 1, 2);
    icons->addWidget(Control(hp::kWidthLabel, new QLabel("x-direction pixel length")), 1, 0);
    icons->addWidget(Control(hp::kWidth, new zyl::CEditJUVLInt), 1, 1);
    icons->addWidget(Control(hp::kHeightLabel, new QLabel("y-direction pixel length")), 2, 0);
    icons->addWidget(Control(hp::kHeight, new zyl::CEditJUVLInt), 2, 1);
    int row = 3;
    for (const auto &[id, text] :
         {std::pair{hp::kSquareIcons, "Square Icons"}, std::pair{hp::kLegend, "Hydrograph Legend"},
          std::pair{hp::kLabels, "Hydrograph Labels"}})
        icons->addWidget(Control(id, new zyl::CToggleBoxJUVL(text)), row++, 0, 1, 2);
    for (int i = 0; i < 9; ++i) {
        const std::string text = "Ratio " + std::to_string(i + 1);
        icons->addWidget(Control(hp::kRatios[i], new zyl::CToggleBoxJUVL(text.c_str())),
                         row + i / 2, i % 2);
    }
    layout->addLayout(icons, 0, 0);

    auto *tree = Control(hp::kTreeGroup, new QGroupBox("Tree Display Options"));
    auto *treeLayout = new QGridLayout(tree);
    treeLayout->addWidget(Control(hp::kTreeModeLabel, new QLabel("Display tree")), 0, 0);
    treeLayout->addWidget(Control(hp::kTreeMode, new zyl::CComboBoxJUVL), 0, 1);
    treeLayout->addWidget(Control(hp::kAutoscale, new zyl::CToggleBoxJUVL("Autoscale tree icons")),
                          1, 0, 1, 2);
    const std::tuple<int, zyl::CColorButton *, int, const char *> styled[] = {
        {hp::kBasinButton, new zyl::CColorButtonSymbol, hp::kBasins, "Basins"},
        {hp::kReservoirButton, new zyl::CColorButtonSymbol, hp::kReservoirs, "Reservoirs"},
        {hp::kOutletButton, new zyl::CColorButtonSymbol, hp::kOutlets, "Outlets"},
        {hp::kDiversionButton, new zyl::CColorButtonSymbol, hp::kDiversions, "Diversions"},
        {hp::kSinkButton, new zyl::CColorButtonSymbol, hp::kSink, "Sink"},
        {hp::kSourceButton, new zyl::CColorButtonSymbol, hp::kSource, "Source"},
        {hp::kBasinConnectionsButton, new zyl::CColorButtonLine, hp::kBasinConnections,
         "Basin connections"},
        {hp::kOutletConnectionsButton, new zyl::CColorButtonLine, hp::kOutletConnections,
         "Outlet connections"},
        {hp::kDiversionConnectionsButton, new zyl::CColorButtonLine, hp::kDiversionConnections,
         "Diversion connections"},
        {hp::kNodeNamesButton, new zyl::CColorButtonText, hp::kNodeNames, "Tree node names"}};
    row = 2;
    for (const auto &[buttonId, button, check, text] : styled) {
        treeLayout->addWidget(Control(buttonId, button), row, 0);
        treeLayout->addWidget(Control(check, new zyl::CToggleBoxJUVL(text)), row++, 1);
    }
    treeLayout->addWidget(Control(hp::kArrowSizeLabel, new QLabel("Diversion Arrow Size:")), row,
                          0);
    treeLayout->addWidget(Control(hp::kArrowSize, new zyl::CEditJUVLInt), row, 1);
    layout->addWidget(tree, 0, 1);

    auto *allOff = Control(kAllOffId, new zyl::CButtonJUVL("All off"));
    auto *allOn = Control(kAllOnId, new zyl::CButtonJUVL("All on"));
    layout->addWidget(allOff, 1, 0);
    layout->addWidget(allOn, 1, 1);

    connect(static_cast<QCheckBox *>(GetDlgItem(hp::kHydrographIcons)), &QCheckBox::clicked, this,
            [this] { dpRunPageRule(*this, dpHydroPage::HydrographIconsRule); });
    connect(static_cast<QCheckBox *>(GetDlgItem(hp::kSquareIcons)), &QCheckBox::clicked, this,
            [this] { dpRunPageRule(*this, dpHydroPage::SquareIconsRule); });
    connect(allOff, &QPushButton::clicked, this, [this] {
        dpRunPageRule(*this, [](DispOptsPageControls &controls) {
            dpHydroPage::SetAllChecks(controls, false);
        });
    });
    connect(allOn, &QPushButton::clicked, this, [this] {
        dpRunPageRule(*this, [](DispOptsPageControls &controls) {
            dpHydroPage::SetAllChecks(controls, true);
        });
    });
}

bool CDlgDispOptsHydro::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    auto *mode = static_cast<zyl::CComboBoxJUVL *>(GetDlgItem(dpHydroPage::kTreeMode));
    for (const char *text : dpHydroPage::kTreeModes)
        mode->AddString(text);
    mode->SetCurSel(m_record.m_displaytree);
    DispOptsPageControls controls = dpReadPageChecks(*this);
    dpHydroPage::ShowRecordChecks(m_record, controls);
    dpHydroPage::HydrographIconsRule(controls);
    dpHydroPage::SquareIconsRule(controls);
    dpShowPageControls(*this, controls);
    return true;
}

void CDlgDispOptsHydro::DoDataExchange(CDataExchange *pDX) {
    namespace hp = dpHydroPage;
    CPropertyPageJUVL::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) {
        auto *width = static_cast<zyl::CEditJUVLInt *>(GetDlgItem(hp::kWidth));
        auto *height = static_cast<zyl::CEditJUVLInt *>(GetDlgItem(hp::kHeight));
        const DispOptsPageControls controls = dpReadPageChecks(*this);
        height->SetValue(hp::IconHeight(controls.IsChecked(hp::kSquareIcons), width->GetValue(),
                                        height->GetValue()));
        m_record.m_displaytree =
            static_cast<zyl::CComboBoxJUVL *>(GetDlgItem(hp::kTreeMode))->GetCurSel();
        hp::TakeRecordChecks(controls, m_record);
    }
    DDX_DispAttLine(pDX, hp::kOutletConnectionsButton, hp::kOutletConnections,
                    m_record.m_displayoutletconnections);
    DDX_DispAttLine(pDX, hp::kBasinConnectionsButton, hp::kBasinConnections,
                    m_record.m_displaybasinconnections);
    DDX_DispAttLine(pDX, hp::kDiversionConnectionsButton, hp::kDiversionConnections,
                    m_record.m_displaydivertconnections);
    DDX_DispAttFont(pDX, hp::kNodeNamesButton, hp::kNodeNames, m_record.m_hectreenamesatt);
    DDX_DispAttSymbol(pDX, hp::kBasinButton, hp::kBasins, m_record.m_basintreeatt);
    DDX_DispAttSymbol(pDX, hp::kReservoirButton, hp::kReservoirs, m_record.m_reservoirtreeatt);
    DDX_DispAttSymbol(pDX, hp::kOutletButton, hp::kOutlets, m_record.m_outlettreeatt);
    DDX_DispAttSymbol(pDX, hp::kDiversionButton, hp::kDiversions, m_record.m_diversiontreeatt);
    DDX_DispAttSymbol(pDX, hp::kSinkButton, hp::kSink, m_record.m_sinktreeatt);
    DDX_DispAttSymbol(pDX, hp::kSourceButton, hp::kSource, m_record.m_sourcetreeatt);
    DDX_IntEdit(pDX, hp::kWidth, m_record.m_hydroboxwidth);
    DDX_IntEdit(pDX, hp::kHeight, m_record.m_hydroboxheight);
    DDX_IntEdit(pDX, hp::kArrowSize, m_record.m_diversionarrowsize);
    DDX_CheckBool(pDX, hp::kAutoscale, m_record.m_autoscaletreeicons);
}

void CDlgDispOptsHydro::OnOK() {
    m_record.Apply();
    dispRefreshAll();
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
