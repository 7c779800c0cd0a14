#include "source/scatter/ui/DlgDatasetZonalClassification.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/SpinButtonCtrlJUVL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyl {

namespace {

// The ids of one dataset's controls.
struct ZonalDatasetIds {
    int dataset;
    int divisions;
    int spin;
    int min;
    int max;
    int info;
    int ranges;
};

constexpr ZonalDatasetIds kZonalDatasetIds[2] = {
    {CDlgDatasetZonalClassification::IDC_FIRST_DATASET,
     CDlgDatasetZonalClassification::IDC_FIRST_DIVISIONS,
     CDlgDatasetZonalClassification::IDC_FIRST_DIVISIONS_SPIN,
     CDlgDatasetZonalClassification::IDC_FIRST_MIN, CDlgDatasetZonalClassification::IDC_FIRST_MAX,
     CDlgDatasetZonalClassification::IDC_FIRST_INFO,
     CDlgDatasetZonalClassification::IDC_FIRST_RANGES},
    {CDlgDatasetZonalClassification::IDC_SECOND_DATASET,
     CDlgDatasetZonalClassification::IDC_SECOND_DIVISIONS,
     CDlgDatasetZonalClassification::IDC_SECOND_DIVISIONS_SPIN,
     CDlgDatasetZonalClassification::IDC_SECOND_MIN, CDlgDatasetZonalClassification::IDC_SECOND_MAX,
     CDlgDatasetZonalClassification::IDC_SECOND_INFO,
     CDlgDatasetZonalClassification::IDC_SECOND_RANGES},
};

template <class W> W *BoundControl(CDialogJUVL &dialog, int id) {
    return qobject_cast<W *>(dialog.GetDlgItem(id));
}

} // namespace

CDlgDatasetZonalClassification::CDlgDatasetZonalClassification(QWidget *parent)
    : CDialogJUVL("IDD_DATASET_ZONAL_CLASSIFICATION", parent) {
    auto *layout = new QVBoxLayout(this);
    for (int dataset = 0; dataset < 2; ++dataset) {
        const ZonalDatasetIds &ids = kZonalDatasetIds[dataset];
        auto *group = new QGroupBox(this);
        auto *grid = new QGridLayout(group);
        grid->addWidget(new QLabel("Select dataset:"), 0, 0);
        grid->addWidget(Control(ids.dataset, new QComboBox), 0, 1, 1, 3);
        grid->addWidget(new QLabel("Number of divisions:"), 1, 0);
        auto *divisions = Control(ids.divisions, new CEditJUVL);
        grid->addWidget(divisions, 1, 1);
        auto *spin = Control(ids.spin, new CSpinButtonCtrlJUVL);
        grid->addWidget(spin, 1, 2);
        grid->addWidget(new QLabel("Min:"), 2, 0);
        grid->addWidget(Control(ids.min, new CEditJUVLFloat), 2, 1);
        grid->addWidget(new QLabel("Max:"), 2, 2);
        grid->addWidget(Control(ids.max, new CEditJUVLFloat), 2, 3);
        grid->addWidget(Control(ids.info, new QPushButton("Data Set Info...")), 3, 0, 1, 2);
        grid->addWidget(new QLabel("Ranges:"), 4, 0);
        grid->addWidget(Control(ids.ranges, new QListWidget), 5, 0, 1, 4);
        if (dataset == 1)
            layout->addWidget(Control(IDC_COMPARE, new QCheckBox("Compare to additional dataset")));
        layout->addWidget(group);

        spin->SetBuddy(ids.divisions);
        connect(spin, &CSpinButtonCtrlJUVL::PositionChanging, this, [this, dataset](int) {
            (dataset == 0 ? m_firstDivisionsStepped : m_secondDivisionsStepped) = true;
        });
        connect(divisions, &QLineEdit::textChanged, this,
                [this, dataset] { OnDivisionsChanged(dataset); });
        divisions->installEventFilter(this);
    }
    layout->addWidget(Control(IDC_DISPLAY, new QPushButton("Display...")));
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    setWindowTitle("Dataset Zonal Classification");
}

std::function<void(CDlgDatasetZonalClassification &, int)> &
CDlgDatasetZonalClassification::RebuildRangesHook() {
    static std::function<void(CDlgDatasetZonalClassification &, int)> hook;
    return hook;
}

void CDlgDatasetZonalClassification::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    m_firstDataset = BoundControl<QComboBox>(*this, IDC_FIRST_DATASET);
    m_firstDivisions = BoundControl<CEditJUVL>(*this, IDC_FIRST_DIVISIONS);
    m_firstDivisionsSpin = BoundControl<CSpinButtonCtrlJUVL>(*this, IDC_FIRST_DIVISIONS_SPIN);
    m_firstMin = BoundControl<CEditJUVLFloat>(*this, IDC_FIRST_MIN);
    m_firstMax = BoundControl<CEditJUVLFloat>(*this, IDC_FIRST_MAX);
    m_firstInfo = BoundControl<QPushButton>(*this, IDC_FIRST_INFO);
    m_firstRanges = BoundControl<QListWidget>(*this, IDC_FIRST_RANGES);
    m_secondDataset = BoundControl<QComboBox>(*this, IDC_SECOND_DATASET);
    m_secondDivisions = BoundControl<CEditJUVL>(*this, IDC_SECOND_DIVISIONS);
    m_secondDivisionsSpin = BoundControl<CSpinButtonCtrlJUVL>(*this, IDC_SECOND_DIVISIONS_SPIN);
    m_secondMin = BoundControl<CEditJUVLFloat>(*this, IDC_SECOND_MIN);
    m_secondMax = BoundControl<CEditJUVLFloat>(*this, IDC_SECOND_MAX);
    m_secondInfo = BoundControl<QPushButton>(*this, IDC_SECOND_INFO);
    m_secondRanges = BoundControl<QListWidget>(*this, IDC_SECOND_RANGES);
    m_display = BoundControl<QPushButton>(*this, IDC_DISPLAY);
    m_compare = BoundControl<QCheckBox>(*this, IDC_COMPARE);
}

bool CDlgDatasetZonalClassification::eventFilter(QObject *watched, QEvent *event) {
    // Leaving a divisions edit builds its dataset's ranges in any case.
    if (event->type() == QEvent::FocusOut)
        for (int dataset = 0; dataset < 2; ++dataset)
            if (watched == GetDlgItem(kZonalDatasetIds[dataset].divisions))
                RebuildRanges(dataset);
    return CDialogJUVL::eventFilter(watched, event);
}

void CDlgDatasetZonalClassification::OnDivisionsChanged(int dataset) {
    // Typing builds nothing; a spin step does, once.
    bool &stepped = dataset == 0 ? m_firstDivisionsStepped : m_secondDivisionsStepped;
    if (!stepped)
        return;
    RebuildRanges(dataset);
    stepped = false;
}

void CDlgDatasetZonalClassification::RebuildRanges(int dataset) {
    if (const auto &hook = RebuildRangesHook())
        hook(*this, dataset);
}

} // namespace zyl
