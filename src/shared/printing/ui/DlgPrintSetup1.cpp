#include "shared/printing/ui/DlgPrintSetup1.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/SpinButtonCtrlJUVL.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace zyl::zyl_printing {

namespace {
// Top, bottom, left and right: their edits, spin buttons and labels.
constexpr int kMarginEditIds[4] = {1042, 1044, 1046, 1048};
constexpr const char *kMarginLabels[4] = {"Top:", "Bottom:", "Left", "Right"};
constexpr int kAspectRatioCheckId = 4;
} // namespace

CDlgPrintSetup1::CDlgPrintSetup1(zyl::opengl::GlBits *picture, const PrintSettings &settingsAtStart)
    : CPrintSetupPage(3377, "&Margins", picture), m_settingsAtStart(settingsAtStart) {
    auto *layout = new QHBoxLayout(this);
    auto *margins = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        margins->addWidget(new QLabel(kMarginLabels[i], this), i, 0);
        m_edits[i] = Control(kMarginEditIds[i], new zyl::CEditJUVLFloat);
        margins->addWidget(m_edits[i], i, 1);
        m_spins[i] = Control(kMarginEditIds[i] + 1, new zyl::CSpinButtonCtrlJUVL);
        m_spins[i]->SetBuddy(kMarginEditIds[i]);
        margins->addWidget(m_spins[i], i, 2);
    }
    auto *aspect = Control(kAspectRatioCheckId, new zyl::CToggleBoxJUVL);
    aspect->setText("Maintain aspect ratio");
    margins->addWidget(aspect, 4, 0, 1, 3);
    margins->setRowStretch(5, 1);
    layout->addLayout(margins);
    layout->addWidget(MakePreviewGroup());

    PrintSettings &settings = GetPrintSettings();
    double *const values[4] = {&settings.topMargin, &settings.bottomMargin, &settings.leftMargin,
                               &settings.rightMargin};
    for (int i = 0; i < 4; ++i) {
        double *margin = values[i];
        const int id = kMarginEditIds[i];
        connect(m_edits[i], &QLineEdit::textChanged, this,
                [this, margin, id] { MarginChanged(*margin, id); });
        connect(m_edits[i], &QLineEdit::editingFinished, this, [this] { UpdateMarginLimits(); });
    }
    connect(aspect, &QCheckBox::clicked, this, [this] { AspectRatioClicked(); });
}

bool CDlgPrintSetup1::OnInitDialog() {
    CPrintSetupPage::OnInitDialog();
    m_updating = true;
    for (zyl::CEditJUVLFloat *edit : m_edits)
        edit->SetPrecision(2);
    m_updating = false;
    return OnSetActive();
}

bool CDlgPrintSetup1::OnSetActive() {
    m_updating = true;
    static_cast<QCheckBox *>(GetDlgItem(kAspectRatioCheckId))
        ->setChecked(GetPrintSettings().maintainAspectRatio);
    ShowMargins();
    m_updating = false;
    UpdatePictureSizeLabels();
    UpdateMarginLimits();
    return CPrintSetupPage::OnSetActive();
}

void CDlgPrintSetup1::ShowMargins() {
    const PrintSettings &settings = GetPrintSettings();
    const double values[4] = {settings.topMargin, settings.bottomMargin, settings.leftMargin,
                              settings.rightMargin};
    for (int i = 0; i < 4; ++i) {
        m_spins[i]->SetPos(static_cast<int>(values[i]));
        m_edits[i]->SetValue(values[i], -1);
    }
}

void CDlgPrintSetup1::MarginChanged(double &margin, int editId) {
    if (m_updating)
        return;
    margin = static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(editId))->GetValue();
    ApplyMarginChange();
}

void CDlgPrintSetup1::ApplyMarginChange() {
    GetPrintSettings().maintainAspectRatio =
        static_cast<QCheckBox *>(GetDlgItem(kAspectRatioCheckId))->isChecked();
    UpdatePictureScales();
    UpdatePictureSizeLabels();
    UpdateMapScale();
    RedrawPreview();
}

void CDlgPrintSetup1::UpdateMarginLimits() {
    double offsetX = 0, offsetY = 0;
    if (!ReadPrinterOffsets(offsetX, offsetY))
        return;
    const PrintSettings &settings = GetPrintSettings();
    const double width = settings.paperWidth;
    const double height = settings.paperHeight;
    const double limits[4][2] = {{offsetY, height - 2 * offsetY},
                                 {offsetY, height - settings.topMargin},
                                 {offsetX, width - 2 * offsetX},
                                 {offsetX, width - settings.leftMargin}};
    const bool wasUpdating = m_updating;
    m_updating = true;
    for (int i = 0; i < 4; ++i) {
        m_edits[i]->SetRange(limits[i][0], limits[i][1]);
        m_spins[i]->SetRange(static_cast<int>(limits[i][0]), static_cast<int>(limits[i][1]));
    }
    ShowMargins();
    m_updating = wasUpdating;
}

void CDlgPrintSetup1::AspectRatioClicked() {
    if (m_updating)
        return;
    PrintSettings &settings = GetPrintSettings();
    settings.maintainAspectRatio =
        static_cast<QCheckBox *>(GetDlgItem(kAspectRatioCheckId))->isChecked();
    if (settings.maintainAspectRatio)
        settings.xScale = settings.yScale = std::min(settings.xScale, settings.yScale);
    settings.topMargin = m_edits[0]->GetValue();
    ApplyMarginChange();
    UpdateMarginLimits();
}

void CDlgPrintSetup1::OnCancel() {
    GetPrintSettings() = m_settingsAtStart;
    CPrintSetupPage::OnCancel();
}

} // namespace zyl::zyl_printing
