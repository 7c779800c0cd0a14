#include "shared/feature/ui/DlgCleanFeatureObjects.h"

#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/mfc/RequestGraphicsRefresh.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace zyl {

CDlgCleanFeatureObjects::CDlgCleanFeatureObjects(const CleanOptions &a_options, QWidget *parent)
    : CDialogJUVL(IDD, parent), m_options(a_options) {
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    const auto box = [this](int a_id, const char *a_text) {
        auto *check = Control(a_id, new QCheckBox(a_text));
        return check;
    };
    grid->addWidget(box(IDC_SNAP_NODES, "Snap nodes"), 0, 0);
    grid->addWidget(Control(IDC_TOLERANCE_LABEL, new QLabel("Tolerance:")), 0, 1);
    grid->addWidget(Control(IDC_TOLERANCE, new CEditJUVLFloat), 0, 2);
    grid->addWidget(box(IDC_SNAP_SELECTED, "Snap selected nodes"), 1, 0);
    grid->addWidget(box(IDC_INTERSECT_ARCS, "Intersect arcs"), 2, 0);
    grid->addWidget(box(IDC_INTERSECT_SELECTED, "Intersect selected arcs"), 3, 0);
    grid->addWidget(box(IDC_REMOVE_DANGLING, "Remove dangling arcs"), 4, 0);
    grid->addWidget(Control(IDC_MINIMUM_LENGTH_LABEL, new QLabel("Minimum length:")), 4, 1);
    grid->addWidget(Control(IDC_MINIMUM_LENGTH, new CEditJUVLFloat), 4, 2);
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, mfc::ID_HELP_BUTTON}));
    setWindowTitle("Clean Options");
    for (int id : {IDC_SNAP_NODES, IDC_INTERSECT_ARCS, IDC_REMOVE_DANGLING})
        connect(qobject_cast<QCheckBox *>(GetDlgItem(id)), &QCheckBox::clicked, this, [this] {
            UpdateData(true);
            UpdateControls();
        });
}

bool CDlgCleanFeatureObjects::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    UpdateControls();
    for (int id : {IDC_TOLERANCE, IDC_MINIMUM_LENGTH})
        qobject_cast<CEditJUVLFloat *>(GetDlgItem(id))
            ->SetRange(std::numeric_limits<double>::min(), std::numeric_limits<double>::max());
    return true;
}

void CDlgCleanFeatureObjects::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_CheckBool(pDX, IDC_SNAP_NODES, m_options.snapNodes);
    DDX_CheckBool(pDX, IDC_SNAP_SELECTED, m_options.snapSelectedNodes);
    DDX_CheckBool(pDX, IDC_INTERSECT_ARCS, m_options.intersectArcs);
    DDX_CheckBool(pDX, IDC_INTERSECT_SELECTED, m_options.intersectSelectedArcs);
    DDX_CheckBool(pDX, IDC_REMOVE_DANGLING, m_options.removeDanglingArcs);
    DDX_FloatEdit(pDX, IDC_TOLERANCE, m_options.tolerance, -1);
    DDX_FloatEdit(pDX, IDC_MINIMUM_LENGTH, m_options.minimumLength, -1);
}

void CDlgCleanFeatureObjects::UpdateControls() {
    const CleanControlStates states = feCleanControlStates(m_options);
    GetDlgItem(IDC_SNAP_SELECTED)->setEnabled(states.snapSelectedNodes);
    GetDlgItem(IDC_INTERSECT_SELECTED)->setEnabled(states.intersectSelectedArcs);
    for (int id : {IDC_TOLERANCE, IDC_TOLERANCE_LABEL})
        GetDlgItem(id)->setEnabled(states.tolerance);
    for (int id : {IDC_MINIMUM_LENGTH, IDC_MINIMUM_LENGTH_LABEL})
        GetDlgItem(id)->setEnabled(states.minimumLength);
    auto *intersect = qobject_cast<QCheckBox *>(GetDlgItem(IDC_INTERSECT_ARCS));
    intersect->setChecked(false);
    intersect->setEnabled(states.intersectArcs);
}

} // namespace zyl

void feRunCleanFeatureObjects() {
    zyl::CDlgCleanFeatureObjects dialog(feCleanOptionsForRun(nullptr));
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return;
    feApplyCleanOptions(dialog.Options(), nullptr);
    RequestGraphicsRefresh();
}
