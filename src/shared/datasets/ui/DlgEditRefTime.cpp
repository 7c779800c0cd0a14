#include "shared/datasets/ui/DlgEditRefTime.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/datasets/RefTimeUnitChange.h"
#include "shared/general/gen_messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zyl {

namespace {

enum DlgEditRefTimeIds {
    IDC_RT_UNIT = 20,
    IDC_RT_DISPLAY_UNIT = 25,
    IDC_RT_DISPLAY_UNIT_LABEL = 24,
    IDC_RT_YEARS = 18,
    IDC_RT_YEAR = 12,
    IDC_RT_MONTH = 1936,
    IDC_RT_DAYS = 1937,
    IDC_RT_DAY = 2205,
    IDC_RT_HOURS = 13,
    IDC_RT_HOUR = 14,
    IDC_RT_MINUTES = 17,
    IDC_RT_MINUTE = 19,
    IDC_RT_SECONDS = 16,
};

// A quantity of the time: its real box (the one of the unit it is counted
// in), its whole-number box, and the coarsest unit that enables it.
struct RefTimeQuantity {
    int realBox;
    int wholeBox;
    int firstUnit;
};

const RefTimeQuantity dlgRefTimeQuantities[] = {
    {IDC_RT_YEARS, IDC_RT_YEAR, 0},     {0, IDC_RT_MONTH, 1},
    {IDC_RT_DAYS, IDC_RT_DAY, 1},       {IDC_RT_HOURS, IDC_RT_HOUR, 2},
    {IDC_RT_MINUTES, IDC_RT_MINUTE, 3}, {IDC_RT_SECONDS, 0, 4},
};

// The unit whose real field a quantity's real box shows.
int RefTimeRealUnit(const RefTimeQuantity &quantity) {
    return quantity.realBox == IDC_RT_YEARS ? 0 : quantity.firstUnit;
}

} // namespace

CDlgEditRefTime::CDlgEditRefTime(reftimerec &record, QWidget *parent)
    : CDialogJUVL(4550, parent), m_record(record), m_saved(record) {
    setWindowTitle("Reference Time");
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel("Base Unit:"), 0, 0);
    auto *unit = Control(IDC_RT_UNIT, new CComboBoxJUVL);
    grid->addWidget(unit, 0, 1);
    grid->addWidget(Control(IDC_RT_DISPLAY_UNIT_LABEL, new QLabel("Display Units:")), 1, 0);
    grid->addWidget(Control(IDC_RT_DISPLAY_UNIT, new CComboBoxJUVL), 1, 1);
    const char *labels[] = {"Year:", "Month:", "Day:", "Hour:", "Minute:", "Second:"};
    int row = 2;
    for (const RefTimeQuantity &quantity : dlgRefTimeQuantities) {
        grid->addWidget(new QLabel(labels[row - 2]), row, 0);
        if (quantity.realBox)
            grid->addWidget(Control(quantity.realBox, new CEditJUVLFloat), row, 1);
        if (quantity.wholeBox)
            grid->addWidget(Control(quantity.wholeBox, new CEditJUVLInt), row, 1);
        ++row;
    }
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, mfc::ID_HELP_BUTTON}));
    connect(unit, &QComboBox::currentIndexChanged, this, [this] {
        if (IsInitialised())
            OnUnitChanged();
    });
}

bool CDlgEditRefTime::OnInitDialog() {
    auto *unit = static_cast<CComboBoxJUVL *>(GetDlgItem(IDC_RT_UNIT));
    {
        const QSignalBlocker quiet(unit);
        for (const char *name : {"Years", "Days", "Hours", "Minutes", "Seconds"})
            unit->AddString(name);
    }
    const auto realRange = [this](int id, double high) {
        static_cast<CEditJUVLFloat *>(GetDlgItem(id))
            ->SetRange(id == IDC_RT_DAYS ? 1.0 : 0.0, high);
    };
    const auto wholeRange = [this](int id, int low, int high) {
        static_cast<CEditJUVLInt *>(GetDlgItem(id))->SetRange(low, high);
    };
    realRange(IDC_RT_YEARS, 9999.999);
    realRange(IDC_RT_DAYS, 30.999);
    realRange(IDC_RT_HOURS, 23.999);
    realRange(IDC_RT_MINUTES, 59.999);
    realRange(IDC_RT_SECONDS, 59.999);
    wholeRange(IDC_RT_YEAR, 0, 9999);
    wholeRange(IDC_RT_MONTH, 1, 12);
    wholeRange(IDC_RT_DAY, 1, 31);
    wholeRange(IDC_RT_HOUR, 0, 23);
    wholeRange(IDC_RT_MINUTE, 0, 59);
    ShowDlgItem(this, IDC_RT_DISPLAY_UNIT, false);
    ShowDlgItem(this, IDC_RT_DISPLAY_UNIT_LABEL, false);
    CDialogJUVL::OnInitDialog();
    fnCopyRefTime(m_saved, m_record);
    ArrangeForUnit(m_record.unit);
    m_previousUnit = m_record.unit;
    return true;
}

void CDlgEditRefTime::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    auto *unit = static_cast<CComboBoxJUVL *>(GetDlgItem(IDC_RT_UNIT));
    if (pDX->m_bSaveAndValidate) {
        m_record.unit = unit->GetCurSel();
    } else {
        const QSignalBlocker quiet(unit);
        unit->SetCurSel(m_record.unit);
    }
    DDX_FloatEdit(pDX, IDC_RT_YEARS, m_record.years, 3);
    DDX_IntEdit(pDX, IDC_RT_YEAR, m_record.year);
    DDX_IntEdit(pDX, IDC_RT_MONTH, m_record.month);
    DDX_FloatEdit(pDX, IDC_RT_DAYS, m_record.days, 3);
    DDX_IntEdit(pDX, IDC_RT_DAY, m_record.day);
    DDX_FloatEdit(pDX, IDC_RT_HOURS, m_record.hours, m_hoursDecimals);
    DDX_IntEdit(pDX, IDC_RT_HOUR, m_record.hour);
    DDX_FloatEdit(pDX, IDC_RT_MINUTES, m_record.minutes, 3);
    DDX_IntEdit(pDX, IDC_RT_MINUTE, m_record.minute);
    DDX_FloatEdit(pDX, IDC_RT_SECONDS, m_record.seconds, 3);
}

void CDlgEditRefTime::ArrangeForUnit(int unit) {
    for (const RefTimeQuantity &quantity : dlgRefTimeQuantities) {
        const bool enabled = quantity.firstUnit <= unit && (unit != 0 || quantity.firstUnit == 0);
        const bool realShown =
            !quantity.wholeBox || (quantity.realBox && RefTimeRealUnit(quantity) == unit);
        for (const int box : {quantity.realBox, quantity.wholeBox}) {
            if (!box)
                continue;
            const bool shown = (box == quantity.realBox) == realShown;
            ShowDlgItem(this, box, shown);
            EnableDlgItem(this, box, enabled && shown);
        }
    }
}

void CDlgEditRefTime::OnUnitChanged() {
    // What the user typed counts before it is converted.
    UpdateData(true);
    const int unit = m_record.unit;
    fnChangeRefTimeUnit(m_record, m_previousUnit, unit);
    m_previousUnit = unit;
    m_hoursDecimals = 3;
    ArrangeForUnit(unit);
    UpdateData(false);
}

void CDlgEditRefTime::OnOK() {
    if (!UpdateData(true))
        return;
    if (!fnIsValidRefTime(m_record)) {
        gnBeep();
        mfc::ShowMessage(gnMessageWarning, "An invalid time has been entered");
        return;
    }
    CDialogJUVL::OnOK();
}

void CDlgEditRefTime::OnCancel() {
    fnCopyRefTime(m_record, m_saved);
    CDialogJUVL::OnCancel();
}

} // namespace zyl

bool fnRunEditRefTimeDialog(reftimerec &record) {
    zyl::CDlgEditRefTime dialog(record);
    return dialog.DoModal() == zyl::mfc::IDOK;
}
