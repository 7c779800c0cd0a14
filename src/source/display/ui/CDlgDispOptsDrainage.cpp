#include "source/display/ui/CDlgDispOptsDrainage.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/Main/FrameSenders.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpDispOptsPageControls.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// The basin data switches in the order of their check boxes, which is not
// quite the record's: "Centroid Stream Distance" comes before "Centroid
// Stream Slope".
struct DrainageSwitchRow {
    int checkId;
    const char *text;
    EDispAtt EDispOptsDrainage::*member;
};

const DrainageSwitchRow kDrainageSwitchRows[] = {
    {1072, "Basin ID's", &EDispOptsDrainage::m_basinidsatt},
    {1074, "Basin Names", &EDispOptsDrainage::m_basinnameatt},
    {1075, "Basin CN's (curve numbers)", &EDispOptsDrainage::m_cnatt},
    {1699, "Basin Average Precipitation", &EDispOptsDrainage::m_averageprecipatt},
    {1077, "Show Units", &EDispOptsDrainage::m_showunitsatt},
    {1078, "Basin Areas", &EDispOptsDrainage::m_basinareasatt},
    {1079, "Basin Slopes", &EDispOptsDrainage::m_basinslopesatt},
    {1080, "Average Overland Flow", &EDispOptsDrainage::m_overlanddistancesatt},
    {1081, "North/South Aspects", &EDispOptsDrainage::m_basinaspectatt},
    {1082, "Basin Lengths", &EDispOptsDrainage::m_basinlengthsatt},
    {1083, "Perimeter", &EDispOptsDrainage::m_basinperimtersatt},
    {1084, "Shape Factor", &EDispOptsDrainage::m_basinshapesatt},
    {1085, "Sinuosity Factor", &EDispOptsDrainage::m_basinsinuosityatt},
    {1086, "Mean Basin Elevation", &EDispOptsDrainage::m_basinelevationatt},
    {1087, "Max Flow Distance", &EDispOptsDrainage::m_maxflowdistanceatt},
    {1088, "Max Flow Slope", &EDispOptsDrainage::m_maxflowslopeatt},
    {1089, "Max Stream Length", &EDispOptsDrainage::m_maxstreamlengthatt},
    {1090, "Max Stream Slope", &EDispOptsDrainage::m_maxstreamslopeatt},
    {1091, "Distance From Centroid To Stream", &EDispOptsDrainage::m_centroidtomfdistanceatt},
    {1092, "Centroid Stream Distance", &EDispOptsDrainage::m_centroidmfdstreamdistanceatt},
    {1093, "Centroid Stream Slope", &EDispOptsDrainage::m_centroidslopemfdsdatt},
    {1094, "Stream Segment Length", &EDispOptsDrainage::m_streamlengthsatt},
    {1095, "Stream Segment Slope", &EDispOptsDrainage::m_streamslopesatt},
};

constexpr int kBasinCentroidsCheckId = 1056;
constexpr int kBasinCentroidsSymbolId = 1057;
constexpr int kDataTextColourId = 1096;
constexpr int kFlowDistanceCheckId = 1058;
constexpr int kColourFillCheckId = 1226;
constexpr int kColourFillButtonId = 2171;
constexpr int kFlowPatternsCheckId = 1059;

constexpr std::initializer_list<int> kDrainagePageCheckIds = {
    1072, 1074, 1075, 1699, 1077, 1078, 1079, 1080, 1081, 1082, 1083, 1084, 1085, 1086,
    1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1095, 1056, 1058, 1226, 1059, 1076};

} // namespace

CDlgDispOptsDrainage::CDlgDispOptsDrainage(QWidget *parent)
    : CPropertyPageJUVL(kTemplateId, parent) {
    SetTabTitle("Drainage Data");
    auto *grid = new QGridLayout(this);
    int row = 0;
    for (const DrainageSwitchRow &entry : kDrainageSwitchRows)
        dpAddPageCheckBox(*this, *grid, row++, 0, entry.checkId, entry.text);
    dpAddPageCheckBox(*this, *grid, row++, 0, kRunoffCoefficientsId,
                      "Basin RC's (runoff coefficents)");
    dpAddPageCheckBox(*this, *grid, row, 0, kBasinCentroidsCheckId, "Basin Centroids");
    dpAddPageColourButton(*this, *grid, row++, 1, kBasinCentroidsSymbolId,
                          new zyl::CColorButtonSymbol);
    dpAddPageCheckBox(*this, *grid, row++, 0, kFlowDistanceCheckId, "Flow Distance Contours");
    dpAddPageCheckBox(*this, *grid, row, 0, kColourFillCheckId, "Color fill behind");
    dpAddPageColourButton(*this, *grid, row++, 1, kColourFillButtonId, new zyl::CColorButton);
    dpAddPageCheckBox(*this, *grid, row++, 0, kFlowPatternsCheckId, "Flow Patterns");
    grid->addWidget(new QLabel("Data Text Color"), row, 0);
    dpAddPageColourButton(*this, *grid, row++, 1, kDataTextColourId, new zyl::CColorButtonText);
    auto *allOff = Control(kAllOffId, new zyl::CButtonJUVL("All off"));
    auto *allOn = Control(kAllOnId, new zyl::CButtonJUVL("All on"));
    grid->addWidget(allOff, row, 0);
    grid->addWidget(allOn, row, 1);
    connect(allOff, &QPushButton::clicked, this,
            [this] { dpSetPageCheckBoxes(*this, kDrainagePageCheckIds, false); });
    connect(allOn, &QPushButton::clicked, this,
            [this] { dpSetPageCheckBoxes(*this, kDrainagePageCheckIds, true); });
}

void CDlgDispOptsDrainage::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    for (const DrainageSwitchRow &entry : kDrainageSwitchRows)
        DDX_DispAtt(pDX, -1, entry.checkId, m_record.*entry.member);
    DDX_DispAttSymbol(pDX, kBasinCentroidsSymbolId, kBasinCentroidsCheckId,
                      m_record.m_basincentroidatt);
    DDX_DispAttFont(pDX, kDataTextColourId, -1, m_record.m_basinattributeatt);
    DDX_DispAtt(pDX, -1, kFlowDistanceCheckId, m_record.m_flowdistanceatt);
    DDX_DispAttFill(pDX, kColourFillButtonId, kColourFillCheckId, m_record.m_colorfillbasinatt);
    DDX_CheckBool(pDX, kFlowPatternsCheckId, m_record.m_displayflowpatterns);
}

bool CDlgDispOptsDrainage::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    static_cast<QCheckBox *>(GetDlgItem(kRunoffCoefficientsId))
        ->setChecked(g_showbasinrunoffcoefficients);
    return true;
}

void CDlgDispOptsDrainage::OnOK() {
    g_showbasinrunoffcoefficients =
        static_cast<QCheckBox *>(GetDlgItem(kRunoffCoefficientsId))->isChecked();
    UpdateData(true);
    m_record.Apply();
    dispRefreshAll();
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
