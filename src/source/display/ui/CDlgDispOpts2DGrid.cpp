#include "source/display/ui/CDlgDispOpts2DGrid.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/CeQualW2/w2IsCeQualW2GridActive.h"
#include "source/Main/FrameSenders.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDatasetContourOptions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpDispOptsPageControls.h"
#include "source/display/ui/dpRunDatasetContourOptionsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

CDlgDispOpts2DGrid::CDlgDispOpts2DGrid(QWidget *parent) : CPropertyPageJUVL("2D Grid", parent) {
    auto *layout = new QGridLayout(this);
    auto *right = new QGridLayout;
    const auto addRow = [this](QGridLayout &grid, int row, int checkId, const char *text,
                               int colourId, zyl::CColorButton *button) {
        dpAddPageCheckBox(*this, grid, row, 0, checkId, text);
        dpAddPageColourButton(*this, grid, row, 1, colourId, button);
    };
    addRow(*layout, 0, 1171, "Nodes", 1172, new zyl::CColorButtonPoint);
    addRow(*layout, 1, 1173, "Cells", 1038, new zyl::CColorButtonLine);
    auto *style = new QHBoxLayout;
    m_smoothed = Control(kSmoothedId, new zyl::CRadioButtonJUVL("Smoothed"));
    m_blocked = Control(kBlockedId, new zyl::CRadioButtonJUVL("Blocked"));
    style->addWidget(m_smoothed);
    style->addWidget(m_blocked);
    layout->addLayout(style, 2, 0, 1, 2);
    addRow(*layout, 3, 1174, "Grid Boundary", 1175, new zyl::CColorButtonLine);
    addRow(*layout, 4, 1181, "Embankment Edges", 1179, new zyl::CColorButtonLine);
    addRow(*layout, 5, 1177, "Inactive Cells", 1178, new zyl::CColorButtonLine);
    addRow(*layout, 6, 1176, "IJ Indices", 106, new zyl::CColorButtonText);
    addRow(*layout, 7, 1013, "Elevations", 1014, new zyl::CColorButtonText);
    addRow(*layout, 8, 1017, "Active Scalars", 1015, new zyl::CColorButtonText);
    addRow(*right, 0, 1182, "Wetland Cells", 1185, new zyl::CColorButton);
    addRow(*right, 1, 1193, "Depression Mask Cells", 1191, new zyl::CColorButton);
    addRow(*right, 2, 1183, "Lake Cells, Minimum Area", 1184, new zyl::CColorButton);
    addRow(*right, 3, 1187, "Lake Cells, Initial Area", 1186, new zyl::CColorButton);
    addRow(*right, 4, 1190, "Lake Cells, Maximum Area", 1189, new zyl::CColorButton);
    addRow(*right, 5, 1699, "Flow Vectors", 1188, new zyl::CColorButtonLine);
    addRow(*right, 6, 2016, "Digital Dams", 1180, new zyl::CColorButtonPoint);
    addRow(*right, 7, 1700, "Stream Boundaries", 1192, new zyl::CColorButtonLine);
    m_contours = dpAddPageCheckBox(*this, *right, 8, 0, kContoursId, "Contours");
    m_options = Control(kOptionsId, new zyl::CButtonJUVL("Options..."));
    right->addWidget(m_options, 8, 1);
    layout->addLayout(right, 0, 2, 9, 2);

    auto *zScale = new QHBoxLayout;
    zScale->addWidget(Control(kZScaleLabelId, new QLabel("CE-QUAL-W2 Grid Z-Scale")));
    zScale->addWidget(Control(kZScaleId, new zyl::CEditJUVLFloat));
    layout->addLayout(zScale, 9, 0, 1, 2);
    auto *allButtons = new QHBoxLayout;
    auto *allOff = Control(kAllOffId, new zyl::CButtonJUVL("All off"));
    auto *allOn = Control(kAllOnId, new zyl::CButtonJUVL("All on"));
    allButtons->addWidget(allOff);
    allButtons->addWidget(allOn);
    layout->addLayout(allButtons, 9, 2, 1, 2);

    connect(allOff, &QPushButton::clicked, this, [this] { SetAllCheckBoxes(false); });
    connect(allOn, &QPushButton::clicked, this, [this] { SetAllCheckBoxes(true); });
    connect(m_contours, &QAbstractButton::clicked, this, [this] { EnableOptionsButton(); });
    connect(m_options, &QAbstractButton::clicked, this, [this] { OnOptions(); });
}

void CDlgDispOpts2DGrid::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_DispAttPoint(pDX, 1172, 1171, m_record.m_2Dgridnodeatt);
    DDX_DispAttLine(pDX, 1038, 1173, m_record.m_2Dgridcellatt);
    DDX_DispAttLine(pDX, 1175, 1174, m_record.m_2Dgridboundaryatt);
    DDX_DispAttLine(pDX, 1179, 1181, m_record.m_2Dgridembankmentedgesatt);
    DDX_DispAttLine(pDX, 1178, 1177, m_record.m_2Dgridinactivecellatt);
    DDX_DispAttFont(pDX, 106, 1176, m_record.m_2Dgridorientationindicesatt);
    DDX_DispAttFont(pDX, 1014, 1013, m_record.m_2Dgridnodalelevationsatt);
    DDX_DispAttFont(pDX, 1015, 1017, m_record.m_2Dgridscalarsatt);
    DDX_DispAttFill(pDX, 1185, 1182, m_record.m_2Dgridwetlandcellsatt);
    DDX_DispAttFill(pDX, 1191, 1193, m_record.m_2DgridDepressionMaskCellsAtt);
    DDX_DispAttFill(pDX, 1184, 1183, m_record.m_2Dgridlakecellsattminarea);
    DDX_DispAttFill(pDX, 1186, 1187, m_record.m_2Dgridlakecellsattinitarea);
    DDX_DispAttFill(pDX, 1189, 1190, m_record.m_2Dgridlakecellsattmaxarea);
    DDX_DispAttLine(pDX, 1188, 1699, m_record.m_2Dgridflowvectorsatt);
    DDX_DispAttPoint(pDX, 1180, 2016, m_record.m_2Dgriddigitaldamsatt);
    DDX_DispAttLine(pDX, 1192, 1700, m_record.m_2Dgridstreamboundaryatt);
    DDX_FloatEdit(pDX, kZScaleId, m_record.m_2Dgridplotzscale, -1);
    DDX_Check(pDX, kContoursId, m_record.m_display2Dgridcontours);
}

bool CDlgDispOpts2DGrid::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    m_blocked->setChecked(g_2Dgridblockstyle != 0);
    m_smoothed->setChecked(g_2Dgridblockstyle == 0);
    EnableOptionsButton();
    const bool ceQualW2 = w2IsCeQualW2GridActive();
    GetDlgItem(kZScaleId)->setEnabled(ceQualW2);
    GetDlgItem(kZScaleLabelId)->setEnabled(ceQualW2);
    return true;
}

void CDlgDispOpts2DGrid::SetAllCheckBoxes(bool checked) {
    // The sixteen attributes and "Contours"; not the cell style.
    dpSetPageCheckBoxes(*this,
                        {1171, 1173, 1174, 1181, 1177, 1176, 1013, 1017, 1182, 1193, 1183, 1187,
                         1190, 1699, 2016, 1700, kContoursId},
                        checked);
    EnableOptionsButton();
}

void CDlgDispOpts2DGrid::EnableOptionsButton() { m_options->setEnabled(m_contours->isChecked()); }

void CDlgDispOpts2DGrid::OnOptions() {
    dpEdit2DGridContourOptions(dpRunDatasetContourOptionsDialog);
}

void CDlgDispOpts2DGrid::OnOK() {
    g_2Dgridblockstyle = m_blocked->isChecked() ? 1 : 0;
    UpdateData(true);
    m_record.Apply();
    dispRefreshAll();
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
