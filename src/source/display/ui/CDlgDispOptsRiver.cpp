#include "source/display/ui/CDlgDispOptsRiver.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpRiverPageRules.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpPageControlsWidgets.h"

#include <QGridLayout>
#include <QLabel>

#include <tuple>

CDlgDispOptsRiver::CDlgDispOptsRiver(QWidget *parent)
    : CPropertyPageJUVL("1-D Hydraulic River ", parent) {
    auto *layout = new QGridLayout(this);
    layout->addWidget(
        Control(dpRiverPage::kSchematic, new zyl::CToggleBoxJUVL("River Hydraulic Schematic")), 0,
        0, 1, 2);
    layout->addWidget(Control(dpRiverPage::kIcons, new zyl::CToggleBoxJUVL("Schematic Icons")), 1,
                      0, 1, 2);
    const std::tuple<int, int, const char *> icons[] = {
        {dpRiverPage::kReachIcon, dpRiverPage::kReachIconLabel, "Reach Icon"},
        {dpRiverPage::kCrossSectionIcon, dpRiverPage::kCrossSectionIconLabel, "Cross Section Icon"},
        {dpRiverPage::kLinkIcon, dpRiverPage::kLinkIconLabel, "Link Icon"},
        {dpRiverPage::kNodeIcon, dpRiverPage::kNodeIconLabel, "Node Icon"}};
    int row = 2;
    for (const auto &[button, label, text] : icons) {
        layout->addWidget(Control(button, new zyl::CColorButtonSymbol), row, 0);
        layout->addWidget(Control(label, new QLabel(text)), row++, 1);
    }
    const std::tuple<int, zyl::CColorButton *, int, const char *> styled[] = {
        {dpRiverPage::kConnectingLinesButton, new zyl::CColorButtonLine,
         dpRiverPage::kConnectingLines, "Connecting Lines"},
        {dpRiverPage::kReachNamesButton, new zyl::CColorButtonText, dpRiverPage::kReachNames,
         "Reach Names"},
        {dpRiverPage::kStationsButton, new zyl::CColorButtonText, dpRiverPage::kStations,
         "Cross Section Stations"},
        {dpRiverPage::kBoundaryConditionButton, new zyl::CColorButton,
         dpRiverPage::kBoundaryCondition, "Boundary Condition Indicator"},
        {dpRiverPage::kGeoreferencedLinesButton, new zyl::CColorButtonLine,
         dpRiverPage::kGeoreferencedLines, "Georeferenced Lines"}};
    for (const auto &[buttonId, button, check, text] : styled) {
        layout->addWidget(Control(buttonId, button), row, 0);
        layout->addWidget(Control(check, new zyl::CToggleBoxJUVL(text)), row++, 1);
    }
    auto *allOff = Control(kAllOffId, new zyl::CButtonJUVL("All off"));
    auto *allOn = Control(kAllOnId, new zyl::CButtonJUVL("All on"));
    layout->addWidget(allOff, row, 0);
    layout->addWidget(allOn, row, 1);

    connect(static_cast<QCheckBox *>(GetDlgItem(dpRiverPage::kSchematic)), &QCheckBox::clicked,
            this, [this] { dpRunPageRule(*this, dpRiverPage::SchematicRule); });
    connect(static_cast<QCheckBox *>(GetDlgItem(dpRiverPage::kIcons)), &QCheckBox::clicked, this,
            [this] { dpRunPageRule(*this, dpRiverPage::IconsRule); });
    connect(allOff, &QPushButton::clicked, this, [this] {
        dpRunPageRule(*this, [](DispOptsPageControls &controls) {
            dpRiverPage::SetAllChecks(controls, false);
        });
    });
    connect(allOn, &QPushButton::clicked, this, [this] {
        dpRunPageRule(*this, [](DispOptsPageControls &controls) {
            dpRiverPage::SetAllChecks(controls, true);
        });
    });
}

bool CDlgDispOptsRiver::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    dpRunPageRule(*this, dpRiverPage::StartRules);
    return true;
}

void CDlgDispOptsRiver::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_DispAtt(pDX, -1, dpRiverPage::kSchematic, m_record.m_rivhydschematt);
    DDX_DispAtt(pDX, -1, dpRiverPage::kIcons, m_record.m_rivhydiconatt);
    DDX_DispAttLine(pDX, dpRiverPage::kConnectingLinesButton, dpRiverPage::kConnectingLines,
                    m_record.m_rivhydschlineatt);
    DDX_DispAttLine(pDX, dpRiverPage::kGeoreferencedLinesButton, dpRiverPage::kGeoreferencedLines,
                    m_record.m_rivhydgeolineatt);
    DDX_DispAttFont(pDX, dpRiverPage::kReachNamesButton, dpRiverPage::kReachNames,
                    m_record.m_rivhydrchnameatt);
    DDX_DispAttFont(pDX, dpRiverPage::kStationsButton, dpRiverPage::kStations,
                    m_record.m_rivhydxsecnameatt);
    DDX_DispAttFill(pDX, dpRiverPage::kBoundaryConditionButton, dpRiverPage::kBoundaryCondition,
                    m_record.m_rivhydbcatt);
    DDX_DispAttSymbol(pDX, dpRiverPage::kReachIcon, -1, m_record.m_rivhydreachicon);
    DDX_DispAttSymbol(pDX, dpRiverPage::kCrossSectionIcon, -1, m_record.m_rivhydxsecicon);
    DDX_DispAttSymbol(pDX, dpRiverPage::kLinkIcon, -1, m_record.m_rivhydlinkicon);
    DDX_DispAttSymbol(pDX, dpRiverPage::kNodeIcon, -1, m_record.m_rivhydnodeicon);
}

void CDlgDispOptsRiver::OnOK() {
    m_record.Apply();
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
