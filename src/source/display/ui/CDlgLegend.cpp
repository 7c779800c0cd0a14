#include "source/display/ui/CDlgLegend.h"

#include "Shared1/latlon/LaCoordSysText.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/ELegend.h"

#include <QGridLayout>
#include <QLabel>

#include <utility>

namespace {

const char *const kLegendLocationTexts[] = {"Top Left Corner",  "Bottom Left Corner",
                                            "Top Right Corner", "Bottom Right Corner",
                                            "Screen Location",  "World Location"};

} // namespace

CDlgLegend::CDlgLegend(int templateId, std::shared_ptr<ELegend> legend, QWidget *parent)
    : CDialogJUVL(templateId, parent), m_legend(std::move(legend)) {}

void CDlgLegend::AddDisplayCheck(QGridLayout *grid, int row, const char *text) {
    auto *check = Control(kDisplayId, new zyl::CToggleBoxJUVL);
    check->setText(text);
    grid->addWidget(check, row, 0, 1, 3);
    connect(check, &QCheckBox::clicked, this, [this] { OnDisplayLegend(); });
}

void CDlgLegend::AddLocationControls(QGridLayout *grid, int row) {
    grid->addWidget(new QLabel("Legend location:"), row, 0);
    auto *combo = Control(kLocationId, new zyl::CComboBoxJUVL);
    for (const char *text : kLegendLocationTexts)
        combo->addItem(text);
    grid->addWidget(combo, row, 1, 1, 2);
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { UpdateLocationControls(); });
    const std::pair<const char *, std::pair<int, int>> edits[] = {
        {"X location:", {kXLocationId, kXUnitsId}},
        {"Y location:", {kYLocationId, kYUnitsId}},
        {"Z location:", {kZLocationId, kZUnitsId}}};
    for (const auto &[caption, ids] : edits) {
        ++row;
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(Control(ids.first, new zyl::CEditJUVLFloat), row, 1);
        grid->addWidget(Control(ids.second, new QLabel), row, 2);
    }
}

void CDlgLegend::AddFontButton(QGridLayout *grid, int row, const char *sampleText) {
    auto *button = Control(kFontButtonId, new zyl::CColorButtonText);
    button->SetSampleText(sampleText);
    grid->addWidget(button, row, 0, 1, 3);
}

bool CDlgLegend::IsDisplayChecked() const {
    auto *check = dynamic_cast<QCheckBox *>(GetDlgItem(kDisplayId));
    return check && check->isChecked();
}

bool CDlgLegend::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    if (GetDlgItem(kLocationId))
        UpdateLocationControls();
    if (auto *button = dynamic_cast<zyl::CColorButtonText *>(GetDlgItem(kFontButtonId))) {
        button->SetFontRecord(m_legend->font);
        button->SetColor(m_legend->fontcolor.ToColorRef());
    }
    if (GetDlgItem(kDisplayId))
        OnDisplayLegend();
    return true;
}

void CDlgLegend::UpdateLocationControls() {
    auto *combo = dynamic_cast<zyl::CComboBoxJUVL *>(GetDlgItem(kLocationId));
    const int place = combo ? combo->GetCurSel() : -1;
    if (place < 0)
        return;
    std::string horizontal;
    std::string vertical;
    if (place == ELegend::Screen) {
        horizontal = "%";
    } else if (place == ELegend::World) {
        const zyl::LaCoordinateSystem &system = zyl::LaLatlon::CurrentCoordSys();
        horizontal = zyl::LaCoordSysText::Instance(system).LaUnitsText(0, false);
        vertical = zyl::LaCoordSysText::Instance(system).LaVertUnitAbbrev();
    }
    const bool planar = place == ELegend::Screen || place == ELegend::World;
    EnableDlgItem(this, kXLocationId, planar);
    EnableDlgItem(this, kYLocationId, planar);
    EnableDlgItem(this, kZLocationId, place == ELegend::World);
    SetDlgItemTextChecked(this, kXUnitsId, horizontal);
    SetDlgItemTextChecked(this, kYUnitsId, horizontal);
    SetDlgItemTextChecked(this, kZUnitsId, vertical);
}

void CDlgLegend::OnDisplayLegend() {
    UpdateLocationControls();
    const bool shown = IsDisplayChecked();
    EnableDlgItem(this, kTitleId, shown);
    EnableDlgItem(this, kLocationId, shown);
    EnableDlgItem(this, kFontButtonId, shown);
}

void CDlgLegend::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_CBIndex(pDX, kLocationId, m_legend->location);
    DDX_FloatEdit(pDX, kXLocationId, m_legend->xLoc, -1);
    DDX_FloatEdit(pDX, kYLocationId, m_legend->yLoc, -1);
    DDX_FloatEdit(pDX, kZLocationId, m_legend->zLoc, -1);
    DDX_CheckBool(pDX, kDisplayId, m_legend->visible);
}

void CDlgLegend::OnOK() {
    if (auto *button = dynamic_cast<zyl::CColorButtonText *>(GetDlgItem(kFontButtonId))) {
        m_legend->font = button->GetFontRecord();
        m_legend->fontcolor.SetColorRef(button->GetColor());
    }
    CDialogJUVL::OnOK();
}
