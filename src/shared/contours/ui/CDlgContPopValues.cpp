#include "shared/contours/ui/CDlgContPopValues.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/general/gen_messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kPopulateValuesTemplate = 376;
}

CDlgContPopValues::CDlgContPopValues(QWidget *parent)
    : CDialogJUVL(kPopulateValuesTemplate, parent) {
    setWindowTitle("Value Population Method");
    auto *layout = new QVBoxLayout(this);
    auto *methods = new QGroupBox("Method", this);
    auto *methodColumn = new QVBoxLayout(methods);
    const std::pair<int, const char *> choices[] = {{kIntervalsId, "Number of Intervals"},
                                                    {kLogScaleId, "Log Scale"},
                                                    {kQuartileId, "Quartile Method"}};
    int method = NumberOfIntervals;
    for (const auto &[id, text] : choices) {
        auto *radio = Control(id, new zyl::CRadioButtonJUVL(text, methods));
        methodColumn->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, method] { ChooseMethod(method); });
        ++method;
    }
    layout->addWidget(methods);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel("Intervals:"), 0, 0);
    grid->addWidget(Control(kCountId, new zyl::CEditJUVLInt), 0, 1);
    grid->addWidget(new QLabel("Minimum:"), 1, 0);
    grid->addWidget(Control(kMinimumId, new zyl::CEditJUVLFloat), 1, 1);
    grid->addWidget(new QLabel("Maximum:"), 2, 0);
    grid->addWidget(Control(kMaximumId, new zyl::CEditJUVLFloat), 2, 1);
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));
}

bool CDlgContPopValues::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    ChooseMethod(m_method);
    return true;
}

void CDlgContPopValues::ChooseMethod(int method) {
    m_method = method;
    for (int id : {kIntervalsId, kLogScaleId, kQuartileId})
        static_cast<QRadioButton *>(GetDlgItem(id))->setChecked(id == kIntervalsId + method - 1);
    EnableDlgItem(this, kMinimumId, method != Quartile);
    EnableDlgItem(this, kMaximumId, method != Quartile);
    EnableDlgItem(this, kCountId, method != LogScale);
}

void CDlgContPopValues::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_IntEdit(pDX, kCountId, m_count);
    DDX_FloatEdit(pDX, kMinimumId, m_minimum, -1);
    DDX_FloatEdit(pDX, kMaximumId, m_maximum, -1);
}

void CDlgContPopValues::OnOK() {
    if (m_method == LogScale) {
        const double minimum =
            static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kMinimumId))->GetValue();
        QWidget *maximumBox = GetDlgItem(kMaximumId);
        if (!cnIsLogScaleRange(minimum,
                               static_cast<zyl::CEditJUVLFloat *>(maximumBox)->GetValue())) {
            zyl::mfc::ShowMessage(gnMessageWarning, "A log scale must have both its maximum and "
                                                    "minimum either above or below zero.");
            maximumBox->setFocus();
            return;
        }
    }
    CDialogJUVL::OnOK();
}
