#include "source/display/ui/CDlgDisplayChoices.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ListBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "source/display/dpDispOptsPageActions.h"
#include "source/display/dpSoilLandMaps.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

CDlgDisplayChoices::CDlgDisplayChoices(const Layout &layout, dpDisplayChoiceList choices,
                                       QWidget *parent)
    : CDialogJUVL(layout.templateId, parent), m_choices(std::move(choices)),
      m_withPattern(layout.withPattern) {
    setWindowTitle(layout.title);
    auto *grid = new QGridLayout(this);
    auto *frame = new QGroupBox;
    auto *frameLayout = new QGridLayout(frame);
    m_list = Control(layout.listId, new zyl::CListBoxJUVL);
    frameLayout->addWidget(m_list, 0, 0, 3, 1);
    frameLayout->addWidget(new QLabel(layout.withPattern ? "Pattern" : "Color"), 0, 1);
    m_button = layout.withPattern ? Control(layout.buttonId, new zyl::CColorButtonPattern)
                                  : Control(layout.buttonId, new zyl::CColorButton);
    frameLayout->addWidget(m_button, 1, 1);
    if (layout.displayCaption) {
        m_display = Control(50, new zyl::CToggleBoxJUVL(layout.displayCaption));
        frameLayout->addWidget(m_display, 2, 1);
        connect(m_display, &QCheckBox::clicked, this,
                [this](bool checked) { m_choices.StoreDisplayIntoCurrent(checked); });
    }
    grid->addWidget(frame, 0, 0);
    grid->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}), 1, 0);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int index) { OnSelectionChanged(index); });
}

bool CDlgDisplayChoices::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const dpDisplayChoiceList::Entry &entry : m_choices.Entries())
        m_list->addItem(QString::fromStdString(entry.label));
    if (!m_choices.Empty()) {
        if (m_choices.Current() < 0)
            m_choices.SetCurrent(0);
        m_list->setCurrentRow(m_choices.Current());
        ShowCurrent();
    }
    return true;
}

void CDlgDisplayChoices::ShowCurrent() {
    const zyl::displayattribute *current = m_choices.CurrentAttribute();
    if (!current)
        return;
    m_button->SetColor(current->color.ToColorRef());
    if (auto *pattern = dynamic_cast<zyl::CColorButtonPattern *>(m_button))
        pattern->SetPattern(current->u.kind5.first);
    if (m_display)
        m_display->setChecked(current->on);
    m_button->update();
}

// The pattern the controls show: the button's, else the entry's own.
static int dpChoicePatternShown(const zyl::CColorButton &button,
                                const zyl::displayattribute &current) {
    if (const auto *pattern = dynamic_cast<const zyl::CColorButtonPattern *>(&button))
        return pattern->GetPattern();
    return current.u.kind5.first;
}

void CDlgDisplayChoices::OnSelectionChanged(int index) {
    const zyl::displayattribute *current = m_choices.CurrentAttribute();
    if (!current || index == m_choices.Current())
        return;
    m_choices.StoreIntoCurrent(m_button->GetColor(), dpChoicePatternShown(*m_button, *current),
                               m_display ? m_display->isChecked() : current->on);
    m_choices.SetCurrent(index);
    ShowCurrent();
}

void CDlgDisplayChoices::StoreSelection() {
    m_choices.SetCurrent(m_list->currentRow());
    if (const zyl::displayattribute *current = m_choices.CurrentAttribute())
        m_choices.StoreIntoCurrent(m_button->GetColor(), dpChoicePatternShown(*m_button, *current),
                                   m_display ? m_display->isChecked() : current->on);
}

CDlgSoilTypeDispOpts::CDlgSoilTypeDispOpts(QWidget *parent)
    : CDlgDisplayChoices(
          {kTemplateId, "Soil Type Display Options", kListId, kPatternId, true, "Display soil"},
          dpDisplayChoiceList::SoilTypes(), parent) {
    if (m_choices.Empty())
        zyl::mfc::ShowMessage(0, "There are no soil attributes to set.");
}

void CDlgSoilTypeDispOpts::OnOK() {
    StoreSelection();
    m_choices.CommitSoilTypes();
    CDlgDisplayChoices::OnOK();
}

CDlgLandUseDispOpts::CDlgLandUseDispOpts(QWidget *parent)
    : CDlgDisplayChoices(
          {kTemplateId, "Land Use Display Options", kListId, kColourId, false, "Display landuse"},
          dpDisplayChoiceList::LandUses(), parent) {
    if (m_choices.Empty())
        zyl::mfc::ShowMessage(0, "There are no land use attributes to set.");
}

void CDlgLandUseDispOpts::OnOK() {
    StoreSelection();
    m_choices.CommitLandUses();
    CDlgDisplayChoices::OnOK();
}

namespace dispopt {

CDlgDrainageBasinDisplayOptions::CDlgDrainageBasinDisplayOptions(QWidget *parent)
    : CDlgDisplayChoices(
          {kTemplateId, "Drainage Basin Display Options", kListId, kPatternId, true, nullptr},
          dpDisplayChoiceList::DrainageBasins(), parent) {}

bool CDlgDrainageBasinDisplayOptions::OnInitDialog() {
    CDlgDisplayChoices::OnInitDialog();
    const bool any = !m_choices.Empty();
    if (!any)
        List()->addItem("<NO DRAINAGE BASINS EXIST>");
    List()->setEnabled(any);
    ColourButton()->setEnabled(any);
    return true;
}

void CDlgDrainageBasinDisplayOptions::OnOK() {
    if (!m_choices.Empty()) {
        StoreSelection();
        m_choices.CommitDrainageBasins();
    }
    CDlgDisplayChoices::OnOK();
}

} // namespace dispopt

bool dpRunSoilTypeDispOpts() {
    CDlgSoilTypeDispOpts dialog;
    return dialog.DoModal() == zyl::mfc::IDOK;
}

bool dpRunLandUseDispOpts() {
    CDlgLandUseDispOpts dialog;
    return dialog.DoModal() == zyl::mfc::IDOK;
}

void dpInstallSoilLandUseDispOpts() {
    dpRunSoilTypeDispOptsHook() = dpRunSoilTypeDispOpts;
    dpRunLandUseDispOptsHook() = dpRunLandUseDispOpts;
}
