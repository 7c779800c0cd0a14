#include "source/terrain/grid2d/ui/DlgCredibleIntervals.h"

#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "source/terrain/grid2d/TwoDGridCredibleIntervals.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace zyl {

namespace {

constexpr std::array<int, 6> kCommonCredibleLevels = {50, 80, 90, 95, 98, 99};

} // namespace

CDlgCredibleIntervals::CDlgCredibleIntervals(QWidget *parent) : CDialogJUVL(IDD, parent) {
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QGridLayout;
    for (std::size_t k = 0; k < kCommonCredibleLevels.size(); ++k)
        choices->addWidget(Control(IDC_LEVEL_50 + static_cast<int>(k),
                                   new QRadioButton(QString("%1%").arg(kCommonCredibleLevels[k]))),
                           static_cast<int>(k), 0);
    choices->addWidget(Control(IDC_LEVEL_CUSTOM, new QRadioButton("Custom")), 6, 0);
    auto *custom = Control(IDC_CUSTOM_VALUE, new CEditJUVLInt);
    custom->setMaxLength(2);
    choices->addWidget(custom, 6, 1);
    layout->addLayout(choices);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    setWindowTitle("Select Credible Interval");
    const int level = credibleIntervalLevel;
    const auto common =
        std::find(kCommonCredibleLevels.begin(), kCommonCredibleLevels.end(), level);
    if (level < 1 || level > 99)
        m_choice = 3;
    else if (common != kCommonCredibleLevels.end())
        m_choice = static_cast<int>(common - kCommonCredibleLevels.begin());
    else
        m_choice = 6;
    m_custom = level >= 1 && level <= 99 ? level : 95;
}

bool CDlgCredibleIntervals::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    qobject_cast<CEditJUVLInt *>(GetDlgItem(IDC_CUSTOM_VALUE))->SetRange(1, 99);
    return true;
}

void CDlgCredibleIntervals::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_LEVEL_50, m_choice);
    DDX_IntEdit(pDX, IDC_CUSTOM_VALUE, m_custom);
}

void CDlgCredibleIntervals::OnOK() {
    if (!UpdateData(true))
        return;
    credibleIntervalLevel =
        m_choice >= 0 && m_choice < static_cast<int>(kCommonCredibleLevels.size())
            ? kCommonCredibleLevels[static_cast<std::size_t>(m_choice)]
            : m_custom;
    CDialogJUVL::OnOK();
}

} // namespace zyl
