#include "shared/feature/ui/DlgRedistVertices.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/feature/VertexRedistribution.h"
#include "shared/general/gen_messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace zyl {

CDlgRedistVertices::CDlgRedistVertices(QWidget *parent)
    : CDialogJUVL(IDD, parent), m_statistics(feRedistributeArcStatistics(nullptr)) {
    const RedistributeSettings &settings = feGetRedistributeSettings();
    m_method = settings.method;
    m_bias = settings.bias;
    m_secondBias = settings.secondBias;
    m_useSecondBias = settings.useSecondBias;
    m_useCubicSpline = settings.useCubicSpline;
    if (m_statistics.selectedArcs > 0) {
        m_segmentCount = m_statistics.totalSegments / m_statistics.selectedArcs;
        m_spacing = m_statistics.AverageSegment();
        m_minLength = m_statistics.minSegment;
        m_maxLength = m_statistics.maxSegment;
    }

    auto *layout = new QVBoxLayout(this);
    auto *information = new QGroupBox("Arc Information");
    auto *informationLayout = new QVBoxLayout(information);
    informationLayout->addWidget(Control(IDC_STATISTICS, new CSpreadSheetJUVL));
    layout->addWidget(information);

    auto *redistribution = new QGroupBox("Arc Redistribution");
    auto *grid = new QGridLayout(redistribution);
    grid->addWidget(new QLabel("Specify:"), 0, 0);
    auto *method = Control(IDC_METHOD, new CComboBoxJUVL);
    grid->addWidget(method, 0, 1, 1, 2);
    // The method shows one edit of each pair in the same place.
    grid->addWidget(Control(IDC_FIRST_CAPTION, new QLabel("Min Length:")), 1, 0);
    grid->addWidget(Control(IDC_SPACING, new CEditJUVLFloat), 1, 1);
    grid->addWidget(Control(IDC_SEGMENT_COUNT, new CEditJUVLInt), 1, 1);
    grid->addWidget(Control(IDC_MIN_LENGTH, new CEditJUVLFloat), 1, 1);
    grid->addWidget(Control(IDC_SECOND_CAPTION, new QLabel("Max Length:")), 2, 0);
    grid->addWidget(Control(IDC_BIAS, new CEditJUVLFloat), 2, 1);
    grid->addWidget(Control(IDC_MAX_LENGTH, new CEditJUVLFloat), 2, 1);
    grid->addWidget(Control(IDC_BIAS_RANGE, new QLabel("(0.01 to 100.0)")), 2, 2);
    auto *secondBias = Control(IDC_USE_SECOND_BIAS, new QCheckBox("2nd Bias:"));
    grid->addWidget(secondBias, 3, 0);
    grid->addWidget(Control(IDC_SECOND_BIAS, new CEditJUVLFloat), 3, 1);
    grid->addWidget(Control(IDC_SECOND_BIAS_RANGE, new QLabel("(0.01 to 100.0)")), 3, 2);
    grid->addWidget(Control(IDC_CUBIC_SPLINE, new QCheckBox("Use Cubic Spline")), 4, 0, 1, 3);
    layout->addWidget(redistribution);
    layout->addLayout(MakeButtonRow({mfc::ID_HELP_BUTTON, mfc::IDOK, mfc::IDCANCEL}));
    setWindowTitle("Redistribute Vertices");

    connect(method, &QComboBox::currentIndexChanged, this, [this] { OnMethodChanged(); });
    connect(secondBias, &QCheckBox::clicked, this, [this] { OnSecondBiasClicked(); });
}

int CDlgRedistVertices::DoModal() {
    if (m_statistics.selectedArcs == 0) {
        gnShowMessage(gnMessageWarning, "There are no feature arcs selected.", false);
        return mfc::IDCANCEL;
    }
    return CDialogJUVL::DoModal();
}

bool CDlgRedistVertices::OnInitDialog() {
    auto *sheet = qobject_cast<CSpreadSheetJUVL *>(GetDlgItem(IDC_STATISTICS));
    const auto rows = feRedistributeStatisticsRows(m_statistics);
    sheet->SetColumnCount(2);
    sheet->SetFixedColumnCount(1);
    sheet->SetRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        sheet->SetItemText(row, 0, rows[row].first);
        sheet->SetItemText(row, 1, rows[row].second);
    }
    sheet->ExpandColumnsToFit();
    sheet->Refresh();

    auto *method = qobject_cast<CComboBoxJUVL *>(GetDlgItem(IDC_METHOD));
    {
        const QSignalBlocker quiet(method);
        for (const char *text : {"Specified spacing", "Number of segments", "Min/max spacing"})
            method->AddString(text);
        method->SetCurSel(m_method);
    }
    CDialogJUVL::OnInitDialog();

    const auto floatEdit = [this](int a_id) {
        return qobject_cast<CEditJUVLFloat *>(GetDlgItem(a_id));
    };
    qobject_cast<CEditJUVLInt *>(GetDlgItem(IDC_SEGMENT_COUNT))
        ->SetRange(m_statistics.anyClosed ? 3 : 1, std::numeric_limits<int>::max());
    for (int id : {IDC_MIN_LENGTH, IDC_MAX_LENGTH})
        floatEdit(id)->SetRange(1e-10, m_statistics.totalLength);
    for (int id : {IDC_BIAS, IDC_SECOND_BIAS})
        floatEdit(id)->SetRange(0.01, 100.0);
    floatEdit(IDC_SPACING)->SetRange(1e-10, static_cast<double>(std::numeric_limits<float>::max()));
    GetDlgItem(IDC_SECOND_BIAS)->setEnabled(m_useSecondBias);
    OnMethodChanged();
    return true;
}

void CDlgRedistVertices::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_FloatEdit(pDX, IDC_MIN_LENGTH, m_minLength, -1);
    DDX_FloatEdit(pDX, IDC_MAX_LENGTH, m_maxLength, -1);
    DDX_IntEdit(pDX, IDC_SEGMENT_COUNT, m_segmentCount);
    DDX_FloatEdit(pDX, IDC_SPACING, m_spacing, 2);
    DDX_FloatEdit(pDX, IDC_BIAS, m_bias, -1);
    DDX_FloatEdit(pDX, IDC_SECOND_BIAS, m_secondBias, -1);
    DDX_CheckBool(pDX, IDC_USE_SECOND_BIAS, m_useSecondBias);
    DDX_CheckBool(pDX, IDC_CUBIC_SPLINE, m_useCubicSpline);
}

void CDlgRedistVertices::OnMethodChanged() {
    const int method = qobject_cast<CComboBoxJUVL *>(GetDlgItem(IDC_METHOD))->GetCurSel();
    if (method < 0)
        return;
    const RedistributeMethodView view = feRedistributeMethodView(method);
    const std::pair<int, bool> shown[] = {
        {IDC_SPACING, view.spacing},        {IDC_SEGMENT_COUNT, view.segmentCount},
        {IDC_MIN_LENGTH, view.minLength},   {IDC_BIAS, view.bias},
        {IDC_SECOND_BIAS, view.secondBias}, {IDC_USE_SECOND_BIAS, view.secondBias},
        {IDC_MAX_LENGTH, view.maxLength}};
    for (const auto &[id, visible] : shown)
        GetDlgItem(id)->setVisible(visible);
    const std::pair<int, const char *> captions[] = {{IDC_FIRST_CAPTION, view.firstCaption},
                                                     {IDC_SECOND_CAPTION, view.secondCaption},
                                                     {IDC_BIAS_RANGE, view.biasRange},
                                                     {IDC_SECOND_BIAS_RANGE, view.secondBiasRange}};
    for (const auto &[id, text] : captions)
        qobject_cast<QLabel *>(GetDlgItem(id))->setText(text);
}

void CDlgRedistVertices::OnSecondBiasClicked() {
    GetDlgItem(IDC_SECOND_BIAS)
        ->setEnabled(qobject_cast<QCheckBox *>(GetDlgItem(IDC_USE_SECOND_BIAS))->isChecked());
}

void CDlgRedistVertices::OnOK() {
    const int method = qobject_cast<CComboBoxJUVL *>(GetDlgItem(IDC_METHOD))->GetCurSel();
    if (method < 0 || !UpdateData(true))
        return;
    RedistributeSettings &settings = feGetRedistributeSettings();
    settings.method = method;
    settings.minLength = m_minLength;
    settings.maxLength = m_maxLength;
    settings.segmentCount = m_segmentCount;
    settings.spacing = m_spacing;
    settings.bias = m_bias;
    settings.secondBias = m_secondBias;
    settings.useSecondBias = m_useSecondBias;
    settings.useCubicSpline = m_useCubicSpline;
    CDialogJUVL::OnOK();
}

} // namespace zyl

int feShowRedistVerticesDialog() {
    zyl::CDlgRedistVertices dialog;
    return dialog.DoModal();
}

bool feRunRedistributeVertices(zyl::coveragerec *a_coverage) {
    if (feShowRedistVerticesDialog() != zyl::mfc::IDOK)
        return false;
    feRedistributeSelectedArcs(a_coverage);
    return true;
}
