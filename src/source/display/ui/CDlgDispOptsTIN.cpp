#include "source/display/ui/CDlgDispOptsTIN.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/Main/FrameSenders.h"
#include "source/display/dpDispOptsPageActions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpDispOptsPageControls.h"
#include "source/display/ui/dpRunDatasetContourOptionsDialog.h"

#include <QGridLayout>

namespace {

// Every check box of the page, for "All off" and "All on".
constexpr std::initializer_list<int> kTinPageCheckIds = {1004, 1005, 1007, 1011, 1013, 1016, 1017,
                                                         1018, 1019, 1034, 1023, 1025, 1026, 1028,
                                                         1030, 1032, 1036, 1009, 1038, 1040};

} // namespace

CDlgDispOptsTIN::CDlgDispOptsTIN(QWidget *parent) : CPropertyPageJUVL(kTemplateId, parent) {
    SetTabTitle("TIN");
    auto *grid = new QGridLayout(this);
    struct Row {
        int checkId;
        const char *text;
        int colourId;
        zyl::CColorButton *button;
    };
    const Row rows[] = {
        {1004, "Unlocked Vertices", 1003, new zyl::CColorButtonSymbol},
        {1005, "Locked Vertices", 1006, new zyl::CColorButtonSymbol},
        {1007, "Triangles", 1259, new zyl::CColorButtonLine},
        {1011, "Boundaries", 1012, new zyl::CColorButtonLine},
        {1013, "Elevations", 1014, new zyl::CColorButtonText},
        {1016, "Circumcircles", 1015, new zyl::CColorButtonLine},
        {1017, "Vertex Numbers", 103, new zyl::CColorButtonText},
        {1018, "Triangle Numbers", 104, new zyl::CColorButtonText},
        {1019, "Vectors", 105, new zyl::CColorButton},
        {1034, "Texture Map", -1, nullptr},
        {1023, "Ridge Edges", 1022, new zyl::CColorButtonLine},
        {1025, "Channel Edges", 1024, new zyl::CColorButtonLine},
        {1026, "Flat Triangles", 1027, new zyl::CColorButton},
        {1028, "Flat Ridge Edges", 1029, new zyl::CColorButtonLine},
        {1030, "Flat Channel Edges", 1031, new zyl::CColorButtonLine},
        {1032, "Pits", 1033, new zyl::CColorButtonPoint},
        {1036, "Split Flow", 1037, new zyl::CColorButtonPoint},
    };
    int row = 0;
    for (const Row &entry : rows) {
        dpAddPageCheckBox(*this, *grid, row, 0, entry.checkId, entry.text);
        if (entry.button)
            dpAddPageColourButton(*this, *grid, row, 1, entry.colourId, entry.button);
        ++row;
    }
    auto *contours = dpAddPageCheckBox(*this, *grid, row, 0, kContoursId, "TIN Contours");
    auto *contourOptions = Control(kContourOptionsId, new zyl::CButtonJUVL("Options..."));
    grid->addWidget(contourOptions, row++, 1);
    dpAddPageCheckBox(*this, *grid, row, 0, kSoilTypeId, "Soil Type");
    auto *soilOptions = Control(kSoilTypeOptionsId, new zyl::CButtonJUVL("Display Options..."));
    grid->addWidget(soilOptions, row++, 1);
    dpAddPageCheckBox(*this, *grid, row, 0, kLandUseId, "Land Use");
    auto *landOptions = Control(kLandUseOptionsId, new zyl::CButtonJUVL("Display Options..."));
    grid->addWidget(landOptions, row++, 1);
    auto *allOff = Control(kAllOffId, new zyl::CButtonJUVL("All off"));
    auto *allOn = Control(kAllOnId, new zyl::CButtonJUVL("All on"));
    grid->addWidget(allOff, row, 0);
    grid->addWidget(allOn, row, 1);

    connect(contours, &QCheckBox::clicked, this, [this] { EnableContourOptions(); });
    connect(contourOptions, &QPushButton::clicked, this,
            [] { dpShowPageMessage(dpEditTinContourOptions(dpRunDatasetContourOptionsDialog)); });
    connect(soilOptions, &QPushButton::clicked, this,
            [] { dpShowPageMessage(dpEditSoilTypeDisplay()); });
    connect(landOptions, &QPushButton::clicked, this,
            [] { dpShowPageMessage(dpEditLandUseDisplay()); });
    connect(allOff, &QPushButton::clicked, this, [this] { SetAllCheckBoxes(false); });
    connect(allOn, &QPushButton::clicked, this, [this] { SetAllCheckBoxes(true); });
}

void CDlgDispOptsTIN::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_DispAttSymbol(pDX, 1003, 1004, m_record.m_unlockedvertatt);
    DDX_DispAttSymbol(pDX, 1006, 1005, m_record.m_lockedvertatt);
    DDX_DispAttLine(pDX, 1259, 1007, m_record.m_trianglesatt);
    DDX_DispAttLine(pDX, 1012, 1011, m_record.m_boundariesatt);
    DDX_DispAttFont(pDX, 1014, 1013, m_record.m_elevationsatt);
    DDX_DispAttLine(pDX, 1015, 1016, m_record.m_circumcirclesatt);
    DDX_DispAttFont(pDX, 103, 1017, m_record.m_tinvertexnumbersatt);
    DDX_DispAttFont(pDX, 104, 1018, m_record.m_tintrianglenumberdisplayatt);
    DDX_DispAtt(pDX, 105, 1019, m_record.m_tinvectorsatt);
    DDX_DispAtt(pDX, -1, 1034, m_record.m_texturemap);
    DDX_DispAttLine(pDX, 1022, 1023, m_record.m_ridgesatt);
    DDX_DispAttLine(pDX, 1024, 1025, m_record.m_channeledgesatt);
    DDX_DispAtt(pDX, 1027, 1026, m_record.m_flattrianglesatt);
    DDX_DispAttLine(pDX, 1029, 1028, m_record.m_flatridgeedgesatt);
    DDX_DispAttLine(pDX, 1031, 1030, m_record.m_flatchanneledgesatt);
    DDX_DispAttPoint(pDX, 1033, 1032, m_record.m_pitsatt);
    DDX_DispAttPoint(pDX, 1037, 1036, m_record.m_splitflow);
    DDX_CheckBool(pDX, kContoursId, m_record.m_tincontours);
}

bool CDlgDispOptsTIN::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    static_cast<zyl::CToggleBoxJUVL *>(GetDlgItem(kSoilTypeId))->setChecked(m_record.m_soilgroup);
    static_cast<zyl::CToggleBoxJUVL *>(GetDlgItem(kLandUseId))->setChecked(m_record.m_landuse);
    EnableContourOptions();
    return true;
}

void CDlgDispOptsTIN::EnableContourOptions() {
    const bool contours = static_cast<QCheckBox *>(GetDlgItem(kContoursId))->isChecked();
    EnableDlgItem(this, kContourOptionsId, contours);
}

void CDlgDispOptsTIN::SetAllCheckBoxes(bool on) {
    dpSetPageCheckBoxes(*this, kTinPageCheckIds, on);
    EnableContourOptions();
}

void CDlgDispOptsTIN::OnOK() {
    m_record.m_soilgroup = static_cast<QCheckBox *>(GetDlgItem(kSoilTypeId))->isChecked();
    m_record.m_landuse = static_cast<QCheckBox *>(GetDlgItem(kLandUseId))->isChecked();
    UpdateData(true);
    m_record.Apply();
    dispRefreshAll();
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
