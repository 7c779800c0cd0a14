#include "source/terrain/tin/ui/DlgTinOptions.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "source/terrain/tin/tnOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zyl {

void tnRunTinOptionsDialog() {
    CDlgTinOptions dialog;
    dialog.DoModal();
}

CDlgTinOptions::CDlgTinOptions(QWidget *a_parent) : CDialogJUVL(IDD, a_parent) {
    const TinOptions &options = tnOptions();
    m_digitizing = options.digitizingMode ? 1 : 0;
    m_z = options.digitizingMode ? options.digitizingZ : options.defaultZ;
    m_retriangulate = options.retriangulateWhenDeleting;
    m_adjustBoundary = options.adjustBoundaryToIncludeNewVertices;
    m_confirmZ = options.confirmZ;
    m_interpolate = options.interpolateZOnInterior;
    m_extrapolate = options.extrapolateZOnExterior;
    m_duplicateTolerance = options.duplicateVertexTolerance;
    m_filterAngle = options.maxFilterAngle;
    m_optimization = options.triangleOptimizationType == 1 ? 0 : 1;
    m_bias = options.bias;
    m_aspectRatio = options.minLengthRatio;
    m_maxEdgeLength = options.maxEdgeLength;
    m_breaklineMethod = options.breaklineInterpolationMethod == 0 ? 0 : 1;

    auto *layout = new QVBoxLayout(this);
    auto *vertex = Control(1748, new QGroupBox("Vertex Options"));
    auto *vertexLayout = new QGridLayout(vertex);
    int row = 0;
    const auto wide = [&](QWidget *control) { vertexLayout->addWidget(control, row++, 0, 1, 2); };
    wide(Control(IDC_DIGITIZING, new CRadioButtonJUVL("Digitizing mode")));
    wide(Control(IDC_NON_DIGITIZING, new CRadioButtonJUVL("Non-digitizing mode")));
    wide(Control(IDC_RETRIANGULATE, new QCheckBox("Retriangulate after deleting")));
    wide(Control(IDC_ADJUST_BOUNDARY,
                 new QCheckBox("Adjust boundary to include exterior vertices")));
    wide(Control(IDC_CONFIRM_Z, new QCheckBox("Confirm z-value")));
    wide(Control(IDC_INTERPOLATE_INTERIOR, new QCheckBox("Interpolate for default z on interior")));
    wide(Control(IDC_EXTRAPOLATE_EXTERIOR, new QCheckBox("Extrapolate for default z on exterior")));
    const auto labelled = [&](QGridLayout *grid, int &at, int labelId, const char *text,
                              int editId) {
        grid->addWidget(Control(labelId, new QLabel(text)), at, 0);
        grid->addWidget(Control(editId, new CEditJUVLFloat), at++, 1);
    };
    labelled(vertexLayout, row, 5, "Default z-value:", IDC_Z_VALUE);
    labelled(vertexLayout, row, 9, "Duplicate vertex tolerance:", IDC_DUPLICATE_TOLERANCE);
    labelled(vertexLayout, row, 13, "Maximum filter angle:", IDC_FILTER_ANGLE);
    layout->addWidget(vertex);

    auto *optimization = Control(1733, new QGroupBox("Triangulation Optimization"));
    auto *optimizationLayout = new QGridLayout(optimization);
    row = 0;
    optimizationLayout->addWidget(
        Control(IDC_ANGLE_OPTIMIZATION, new CRadioButtonJUVL("Angle Optimization")), row++, 0, 1,
        2);
    optimizationLayout->addWidget(
        Control(IDC_AREA_OPTIMIZATION, new CRadioButtonJUVL("Area Optimization")), row++, 0, 1, 2);
    labelled(optimizationLayout, row, 1737, "Bias:", IDC_BIAS);
    layout->addWidget(optimization);

    auto *triangle = Control(1749, new QGroupBox("Triangle Options"));
    auto *triangleLayout = new QGridLayout(triangle);
    row = 0;
    labelled(triangleLayout, row, 18, "Thin triangle aspect ratio:", IDC_ASPECT_RATIO);
    labelled(triangleLayout, row, 20, "Maximum edge length:", IDC_MAX_EDGE_LENGTH);
    layout->addWidget(triangle);

    auto *breakline = Control(1750, new QGroupBox("Breakline Options"));
    auto *breaklineLayout = new QVBoxLayout(breakline);
    breaklineLayout->addWidget(Control(
        IDC_BREAKLINE_FROM_TIN, new CRadioButtonJUVL("Interpolate z values from existing TIN")));
    breaklineLayout->addWidget(
        Control(IDC_BREAKLINE_FROM_ARCS, new CRadioButtonJUVL("Get z values from feature arcs")));
    layout->addWidget(breakline);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, 56565}));

    for (const int id :
         {IDC_NON_DIGITIZING, IDC_DIGITIZING, IDC_ANGLE_OPTIMIZATION, IDC_AREA_OPTIMIZATION})
        connect(static_cast<CRadioButtonJUVL *>(GetDlgItem(id)), &QAbstractButton::clicked, this,
                [this] { UpdateEnabledStates(); });
}

bool CDlgTinOptions::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    setWindowTitle("Tin Options");
    UpdateEnabledStates();
    return true;
}

void CDlgTinOptions::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_NON_DIGITIZING, m_digitizing);
    DDX_FloatEdit(pDX, IDC_Z_VALUE, m_z, -1);
    DDX_CheckBool(pDX, IDC_RETRIANGULATE, m_retriangulate);
    DDX_CheckBool(pDX, IDC_ADJUST_BOUNDARY, m_adjustBoundary);
    DDX_CheckBool(pDX, IDC_CONFIRM_Z, m_confirmZ);
    DDX_CheckBool(pDX, IDC_INTERPOLATE_INTERIOR, m_interpolate);
    DDX_CheckBool(pDX, IDC_EXTRAPOLATE_EXTERIOR, m_extrapolate);
    DDX_FloatEdit(pDX, IDC_DUPLICATE_TOLERANCE, m_duplicateTolerance, -1);
    DDX_FloatEdit(pDX, IDC_FILTER_ANGLE, m_filterAngle, -1);
    DDX_Radio(pDX, IDC_ANGLE_OPTIMIZATION, m_optimization);
    DDX_FloatEdit(pDX, IDC_BIAS, m_bias, -1);
    DDX_FloatEdit(pDX, IDC_ASPECT_RATIO, m_aspectRatio, -1);
    DDX_FloatEdit(pDX, IDC_MAX_EDGE_LENGTH, m_maxEdgeLength, -1);
    DDX_Radio(pDX, IDC_BREAKLINE_FROM_TIN, m_breaklineMethod);
}

void CDlgTinOptions::OnOK() {
    // The options change only when every value was taken.
    if (!UpdateData(true))
        return;
    TinOptions &options = tnOptions();
    options.digitizingMode = m_digitizing == 1;
    (options.digitizingMode ? options.digitizingZ : options.defaultZ) = m_z;
    options.retriangulateWhenDeleting = m_retriangulate;
    options.adjustBoundaryToIncludeNewVertices = m_adjustBoundary;
    options.confirmZ = m_confirmZ;
    options.interpolateZOnInterior = m_interpolate;
    options.extrapolateZOnExterior = m_extrapolate;
    options.triangleOptimizationType = m_optimization == 0 ? 1 : 0;
    if (options.triangleOptimizationType == 0)
        options.bias = m_bias;
    options.breaklineInterpolationMethod = m_breaklineMethod == 0 ? 0 : 1;
    options.duplicateVertexTolerance = m_duplicateTolerance;
    options.maxFilterAngle = m_filterAngle;
    options.minLengthRatio = m_aspectRatio;
    options.maxEdgeLength = m_maxEdgeLength;
    CDialogJUVL::OnOK();
}

void CDlgTinOptions::UpdateEnabledStates() {
    const bool digitizing =
        static_cast<CRadioButtonJUVL *>(GetDlgItem(IDC_DIGITIZING))->isChecked();
    for (const int id : {IDC_RETRIANGULATE, IDC_ADJUST_BOUNDARY, IDC_CONFIRM_Z,
                         IDC_INTERPOLATE_INTERIOR, IDC_EXTRAPOLATE_EXTERIOR})
        GetDlgItem(id)->setEnabled(!digitizing);
    GetDlgItem(IDC_BIAS)->setEnabled(
        !static_cast<CRadioButtonJUVL *>(GetDlgItem(IDC_ANGLE_OPTIMIZATION))->isChecked());
}

} // namespace zyl
