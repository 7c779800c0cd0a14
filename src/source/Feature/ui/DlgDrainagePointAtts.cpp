#include "source/Feature/ui/DlgDrainagePointAtts.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/feature/FeatureAttributes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

namespace zyl::feature {

using TarnwickProject::ECalcLinkRow;
using TarnwickProject::ETarnwickProject;

namespace {

// The point's own links; null when it has none.
EPointCalcGuids *drainagePointLinks(const fpointrec *a_point) {
    return a_point && a_point->node && a_point->node->atts ? a_point->node->atts->calcGuids.get()
                                                           : nullptr;
}

} // namespace

CDlgDrainagePointAtts::CDlgDrainagePointAtts(fpointrec *a_point, QWidget *a_parent)
    : CDialogJUVL(IDD_DRAINAGE_POINT_ATTS, a_parent),
      m_point(a_point), m_rows{ECalcLinkRow(HydCalcs::EHydCalcs::WEIR,
                                            &ETarnwickProject::AddWeirCalc, m_links.holders[0]),
                               ECalcLinkRow(HydCalcs::EHydCalcs::DETENTION,
                                            &ETarnwickProject::AddDetentionCalc,
                                            m_links.holders[1]),
                               ECalcLinkRow(HydCalcs::EHydCalcs::CURB,
                                            &ETarnwickProject::AddCurbCalc, m_links.holders[2])} {
    setWindowTitle("Edit Drainage Point Attributes");
    if (const EPointCalcGuids *stored = drainagePointLinks(a_point))
        m_links = *stored;
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox("Tarnwick data types");
    auto *grid = new QGridLayout(group);
    const char *labels[] = {"Weir Analysis", "Detention Basin Analysis", "Curb Inlet Analysis"};
    for (int row = 0; row < 3; ++row) {
        m_checks[row] = Control(IDC_ROW_CHECKS[row], new CToggleBoxJUVL(labels[row]));
        m_combos[row] = Control(IDC_ROW_COMBOS[row], new CComboBoxJUVL);
        m_combos[row]->setEditable(true);
        m_combos[row]->setInsertPolicy(QComboBox::NoInsert);
        m_newButtons[row] = AddButton(IDC_ROW_NEW[row], "New");
        m_deleteButtons[row] = AddButton(IDC_ROW_DELETE[row], "Delete");
        grid->addWidget(m_checks[row], row, 0);
        grid->addWidget(m_combos[row], row, 1);
        grid->addWidget(m_newButtons[row], row, 2);
        grid->addWidget(m_deleteButtons[row], row, 3);
        grid->setColumnStretch(1, 1);
        connect(m_checks[row], &QCheckBox::clicked, this, [this, row] { OnRowToggled(row); });
        connect(m_newButtons[row], &QPushButton::clicked, this, [this, row] {
            m_rows[row].AddCalc();
            FillRowCombo(row, false);
        });
        connect(m_deleteButtons[row], &QPushButton::clicked, this, [this, row] {
            m_rows[row].DeleteCalc();
            FillRowCombo(row, false);
        });
        connect(m_combos[row], &QComboBox::activated, this,
                [this, row](int position) { m_rows[row].SelectCalc(position); });
        connect(m_combos[row]->lineEdit(), &QLineEdit::textEdited, this,
                [this, row](const QString &text) {
                    if (m_rows[row].RenameCalc(text.toStdString()))
                        FillRowCombo(row, true);
                });
    }
    layout->addWidget(group);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
}

bool CDlgDrainagePointAtts::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    for (int row = 0; row < 3; ++row) {
        m_checks[row]->setChecked(m_links.holders[row].HasGuid());
        OnRowToggled(row);
    }
    return true;
}

void CDlgDrainagePointAtts::OnRowToggled(int a_row) {
    const bool on = m_checks[a_row]->isChecked();
    m_rows[a_row].SetOn(on);
    m_newButtons[a_row]->setEnabled(on);
    m_deleteButtons[a_row]->setEnabled(on);
    FillRowCombo(a_row, false);
}

void CDlgDrainagePointAtts::FillRowCombo(int a_row, bool a_editing) {
    CComboBoxJUVL *combo = m_combos[a_row];
    const QSignalBlocker blocker(combo);
    combo->clear();
    if (!m_rows[a_row].IsOn()) {
        combo->setEnabled(false);
        return;
    }
    std::vector<std::string> names;
    const int selected = m_rows[a_row].CalcNames(names);
    for (const std::string &name : names)
        combo->AddString(name);
    combo->setCurrentIndex(selected);
    if (a_editing && selected >= 0)
        combo->lineEdit()->setCursorPosition(int(names[std::size_t(selected)].size()));
    combo->setEnabled(!names.empty());
}

void CDlgDrainagePointAtts::OnOK() {
    CDialogJUVL::OnOK();
    bool anyOn = false;
    for (ECalcLinkRow &row : m_rows) {
        row.ClearIfOff();
        anyOn = anyOn || row.IsOn();
    }
    if (!m_point || !m_point->node)
        return;
    if (!anyOn) {
        if (m_point->node->atts)
            m_point->node->atts->calcGuids.reset();
        return;
    }
    if (!m_point->node->atts)
        m_point->node->atts = std::make_shared<fnodeattrec>();
    std::shared_ptr<EPointCalcGuids> &stored = m_point->node->atts->calcGuids;
    if (!stored)
        stored = std::make_shared<EPointCalcGuids>();
    *stored = m_links;
}

} // namespace zyl::feature

bool feRunDrainagePointAtts(fpointrec *a_point) {
    zyl::feature::CDlgDrainagePointAtts dialog(a_point, nullptr);
    return dialog.DoModal() == zyl::mfc::IDOK;
}
