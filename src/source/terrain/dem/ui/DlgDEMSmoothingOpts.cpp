#include "source/terrain/dem/ui/DlgDEMSmoothingOpts.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemSmoothOptions.h"
#include "source/terrain/dem/demrecord.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zyl {

bool dmRunDemSmoothingOptions(std::int32_t &a_filterSize, std::int32_t &a_iterations,
                              bool &a_storeCurrent, double &a_filterRatio, double &a_maxChange) {
    CDlgDEMSmoothingOpts dialog;
    if (dialog.DoModal() != mfc::IDOK)
        return false;
    const DemSmoothOptions &options = dmSmoothOptions();
    a_filterSize = options.filterSize;
    a_iterations = options.iterations;
    a_storeCurrent = options.storeCurrent != 0;
    a_filterRatio = options.filterRatio;
    a_maxChange = options.maxChange;
    return true;
}

void dmRunSmoothCommand() {
    const auto dem = dem::GetActiveDem();
    if (!dem) {
        dmiShowMessage(gnMessageInformation, "There is no DEM.");
        return;
    }
    std::int32_t size = 0, iterations = 0;
    bool store = false;
    double ratio = 0, change = 0;
    if (!dmRunDemSmoothingOptions(size, iterations, store, ratio, change))
        return;
    if (dem->Smooth(size, iterations, store, ratio, change))
        RequestGraphicsRefresh();
}

CDlgDEMSmoothingOpts::CDlgDEMSmoothingOpts(QWidget *a_parent)
    : CDialogJUVL(IDD, a_parent), m_filterIndex(dmSmoothOptions().filterSize != 3 ? 1 : 0) {
    auto *layout = new QVBoxLayout(this);
    auto *filter = Control(20, new QGroupBox);
    auto *grid = new QGridLayout(filter);
    grid->addWidget(Control(15, new QLabel("Filter Size")), 0, 0);
    grid->addWidget(Control(IDC_3X3, new QRadioButton("3 x 3")), 0, 1);
    grid->addWidget(Control(IDC_5X5, new QRadioButton("5 x 5")), 0, 2);
    grid->addWidget(Control(11, new QLabel("Number of iterations")), 1, 0);
    grid->addWidget(Control(IDC_ITERATIONS, new CEditJUVLInt), 1, 1, 1, 2);
    grid->addWidget(Control(12, new QLabel("Maximum change in elevations")), 2, 0);
    grid->addWidget(Control(IDC_MAX_CHANGE, new CEditJUVLFloat), 2, 1, 1, 2);
    grid->addWidget(Control(13, new QLabel("Filter ratio")), 3, 0);
    grid->addWidget(Control(IDC_RATIO, new CEditJUVLFloat), 3, 1, 1, 2);
    layout->addWidget(filter);
    auto *memory = Control(21, new QGroupBox);
    auto *memoryLayout = new QVBoxLayout(memory);
    memoryLayout->addWidget(
        Control(14, new QLabel("Memory required to store current elevations:")));
    memoryLayout->addWidget(Control(IDC_STORE, new QCheckBox("Store current elevations")));
    layout->addWidget(memory);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, 56565}));
    setWindowTitle("DEM Smoothing Options");
}

void CDlgDEMSmoothingOpts::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DemSmoothOptions &options = dmSmoothOptions();
    DDX_Radio(pDX, IDC_3X3, m_filterIndex);
    int iterations = options.iterations;
    DDX_IntEdit(pDX, IDC_ITERATIONS, iterations);
    options.iterations = iterations;
    DDX_FloatEdit(pDX, IDC_MAX_CHANGE, options.maxChange, -1);
    DDX_FloatEdit(pDX, IDC_RATIO, options.filterRatio, -1);
    DDX_CheckByte(pDX, IDC_STORE, options.storeCurrent);
}

void CDlgDEMSmoothingOpts::OnOK() {
    CDialogJUVL::OnOK();
    dmSmoothOptions().filterSize = m_filterIndex != 0 ? 5 : 3;
}

} // namespace zyl
