#include "source/Feature/ui/DlgCalcLinks.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/util/EGuidHolder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zyl::feature {

CDlgCalcLinks::CDlgCalcLinks(int a_templateId, const char *a_caption, QWidget *a_parent)
    : CDialogJUVL(a_templateId, a_parent) {
    setWindowTitle(a_caption);
}

void CDlgCalcLinks::AddRows(const std::vector<CalcLinkRowSpec> &a_specs,
                            const std::vector<EGuidHolder *> &a_holders) {
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox("Tarnwick data types");
    auto *grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    m_rows.reserve(a_specs.size());
    for (std::size_t i = 0; i < a_specs.size(); ++i) {
        const CalcLinkRowSpec &spec = a_specs[i];
        m_rows.push_back({TarnwickProject::ECalcLinkRow(spec.kind, spec.add, *a_holders[i]),
                          Control(spec.checkId, new CToggleBoxJUVL(spec.label)),
                          Control(spec.comboId, new CComboBoxJUVL), AddButton(spec.newId, "New"),
                          AddButton(spec.deleteId, "Delete"), a_holders[i]});
        Row &row = m_rows.back();
        row.combo->setEditable(true);
        row.combo->setInsertPolicy(QComboBox::NoInsert);
        const int line = int(i);
        grid->addWidget(row.check, line, 0);
        grid->addWidget(row.combo, line, 1);
        grid->addWidget(row.newButton, line, 2);
        grid->addWidget(row.deleteButton, line, 3);
        connect(row.check, &QCheckBox::clicked, this, [this, i] { OnRowToggled(m_rows[i]); });
        connect(row.newButton, &QPushButton::clicked, this, [this, i] {
            m_rows[i].link.AddCalc();
            FillRowCombo(m_rows[i], false);
        });
        connect(row.deleteButton, &QPushButton::clicked, this, [this, i] {
            m_rows[i].link.DeleteCalc();
            FillRowCombo(m_rows[i], false);
        });
        connect(row.combo, &QComboBox::activated, this,
                [this, i](int position) { m_rows[i].link.SelectCalc(position); });
        connect(row.combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, i](const QString &text) {
                    if (m_rows[i].link.RenameCalc(text.toStdString()))
                        FillRowCombo(m_rows[i], true);
                });
    }
    layout->addWidget(group);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
}

bool CDlgCalcLinks::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    for (Row &row : m_rows) {
        row.check->setChecked(row.holder->HasGuid());
        OnRowToggled(row);
    }
    return true;
}

void CDlgCalcLinks::OnRowToggled(Row &a_row) {
    const bool on = a_row.check->isChecked();
    a_row.link.SetOn(on);
    a_row.newButton->setEnabled(on);
    a_row.deleteButton->setEnabled(on);
    FillRowCombo(a_row, false);
}

void CDlgCalcLinks::FillRowCombo(Row &a_row, bool a_typing) {
    const QSignalBlocker blocker(a_row.combo);
    a_row.combo->clear();
    if (!a_row.link.IsOn()) {
        a_row.combo->setEnabled(false);
        return;
    }
    std::vector<std::string> names;
    const int selected = a_row.link.CalcNames(names);
    for (const std::string &name : names)
        a_row.combo->AddString(name);
    a_row.combo->setCurrentIndex(selected);
    if (a_typing && selected >= 0)
        a_row.combo->lineEdit()->setCursorPosition(int(names[std::size_t(selected)].size()));
    a_row.combo->setEnabled(!names.empty());
}

bool CDlgCalcLinks::ClearRowsOff() {
    bool anyOn = false;
    for (Row &row : m_rows) {
        row.link.ClearIfOff();
        anyOn = anyOn || row.link.IsOn();
    }
    return anyOn;
}

} // namespace zyl::feature
