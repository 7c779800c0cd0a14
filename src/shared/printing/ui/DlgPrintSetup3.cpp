#include "shared/printing/ui/DlgPrintSetup3.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "shared/printing/ui/PrintSettings.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace zyl::zyl_printing {

namespace {
constexpr int kLegendCheckId = 45;
constexpr int kLegendButtonId = 1130;
constexpr int kScaleLabelId = 12;
constexpr int kScaleBoxId = 13;
constexpr int kInchesId = 17588;
constexpr int kCentimetresId = 17589;

const char *ScaleLabelText(int units) { return units == 1 ? "1 cm. =" : "1 in. ="; }
} // namespace

CDlgPrintSetup3::CDlgPrintSetup3(zyl::opengl::GlBits *picture)
    : CPrintSetupPage(3378, "&Options", picture) {
    auto *layout = new QHBoxLayout(this);
    auto *column = new QVBoxLayout;
    auto *legend = new QGroupBox("Scale Legend", this);
    auto *legendGrid = new QGridLayout(legend);
    auto *show = Control(kLegendCheckId, new zyl::CToggleBoxJUVL);
    show->setText("Display Scale Legend");
    legendGrid->addWidget(show, 0, 0, 1, 2);
    legendGrid->addWidget(Control(kLegendButtonId, new zyl::CColorButtonText), 1, 0);
    legendGrid->addWidget(Control(kScaleLabelId, new QLabel("1 in. =")), 2, 0);
    m_scaleBox = Control(kScaleBoxId, new zyl::CEditJUVLFloat);
    legendGrid->addWidget(m_scaleBox, 2, 1);
    column->addWidget(legend);
    auto *units = new QGroupBox("Units", this);
    auto *unitsColumn = new QVBoxLayout(units);
    auto *inches = Control(kInchesId, new zyl::CRadioButtonJUVL("Inches", units));
    auto *centimetres = Control(kCentimetresId, new zyl::CRadioButtonJUVL("Centimeters", units));
    unitsColumn->addWidget(inches);
    unitsColumn->addWidget(centimetres);
    column->addWidget(units);
    column->addStretch(1);
    layout->addLayout(column);
    layout->addWidget(MakePreviewGroup());

    m_scaleBox->installEventFilter(this);
    connect(m_scaleBox, &QLineEdit::editingFinished, this, [this] { ScaleBoxLeft(); });
    connect(inches, &QRadioButton::clicked, this, [this] { SetUnits(0); });
    connect(centimetres, &QRadioButton::clicked, this, [this] { SetUnits(1); });
}

bool CDlgPrintSetup3::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_scaleBox && event->type() == QEvent::FocusIn)
        m_edited = true;
    return CPrintSetupPage::eventFilter(watched, event);
}

bool CDlgPrintSetup3::OnInitDialog() {
    CPrintSetupPage::OnInitDialog();
    m_scaleBox->SetPrecision(2);
    OnSetActive();
    return true;
}

void CDlgPrintSetup3::DoDataExchange(CDataExchange *pDX) {
    CPrintSetupPage::DoDataExchange(pDX);
    PrintSettings &settings = GetPrintSettings();
    auto *button = static_cast<zyl::CColorButtonText *>(GetDlgItem(kLegendButtonId));
    zyl::DDX_ColorButton(pDX, kLegendButtonId, settings.legendColour);
    if (pDX->m_bSaveAndValidate) {
        settings.legendFont = button->GetFontRecord();
    } else {
        button->SetFontRecord(settings.legendFont);
        button->SetSampleText("AaBbZz");
    }
}

bool CDlgPrintSetup3::OnSetActive() {
    const PrintSettings &settings = GetPrintSettings();
    static_cast<QRadioButton *>(GetDlgItem(kInchesId))->setChecked(settings.units == 0);
    static_cast<QRadioButton *>(GetDlgItem(kCentimetresId))->setChecked(settings.units == 1);
    static_cast<QLabel *>(GetDlgItem(kScaleLabelId))->setText(ScaleLabelText(settings.units));
    m_updating = true;
    m_scaleBox->SetValue(settings.mapScale, -1);
    m_updating = false;
    UpdateOptions();
    static_cast<QCheckBox *>(GetDlgItem(kLegendCheckId))->setChecked(settings.showScaleLegend);
    return CPrintSetupPage::OnSetActive();
}

bool CDlgPrintSetup3::OnKillActive() {
    if (m_edited)
        ScaleBoxLeft();
    return CPrintSetupPage::OnKillActive();
}

void CDlgPrintSetup3::ScaleBoxLeft() {
    if (m_updating || !m_edited)
        return;
    PrintSettings &settings = GetPrintSettings();
    double scale = m_scaleBox->GetValue();
    if (settings.viewMax[0] == 0)
        RefreshPrintViewBox();
    const double worldWidth = settings.viewMax[0] - settings.viewMin[0];
    double offsetX = 0, offsetY = 0;
    if (!ReadPrinterOffsets(offsetX, offsetY) || settings.pictureWidth == 0 ||
        settings.pictureHeight == 0)
        return;
    const double aspect = static_cast<double>(settings.pictureHeight) / settings.pictureWidth;
    const double smallest =
        std::max(worldWidth / (settings.paperWidth - (settings.leftMargin + offsetX)),
                 aspect * worldWidth / (settings.paperHeight - (settings.topMargin + offsetY)));
    if (scale < smallest || scale > 100 * smallest) {
        scale = scale < smallest ? smallest : 100 * smallest;
        m_updating = true;
        m_scaleBox->SetValue(scale, -1);
        m_updating = false;
    }
    const double printedWidth = worldWidth / scale;
    settings.xScale = printedWidth / settings.pictureWidth;
    settings.yScale =
        printedWidth * settings.pictureHeight / settings.pictureWidth / settings.pictureHeight;
    if (settings.maintainAspectRatio)
        settings.xScale = settings.yScale = std::min(settings.xScale, settings.yScale);
    settings.mapScale = scale;
    settings.rightMargin = settings.paperWidth - printedWidth - settings.leftMargin;
    settings.bottomMargin = settings.paperHeight - printedWidth * aspect - settings.topMargin;
    UpdateOptions();
    RedrawPreview();
    m_edited = false;
}

void CDlgPrintSetup3::SetUnits(int units) {
    PrintSettings &settings = GetPrintSettings();
    if (settings.units == units)
        return;
    settings.units = units;
    static_cast<QLabel *>(GetDlgItem(kScaleLabelId))->setText(ScaleLabelText(units));
    // Lengths grow in centimetres; world units per length shrink.
    const double factor = units == 1 ? 2.54 : 1 / 2.54;
    settings.mapScale /= factor;
    m_updating = true;
    m_scaleBox->SetValue(settings.mapScale, -1);
    m_updating = false;
    for (double *length : {&settings.topMargin, &settings.bottomMargin, &settings.leftMargin,
                           &settings.rightMargin, &settings.paperHeight, &settings.paperWidth})
        *length *= factor;
    UpdateOptions();
}

void CDlgPrintSetup3::UpdateOptions() {
    UpdatePictureScales();
    UpdatePictureSizeLabels();
}

void CDlgPrintSetup3::OnOK() {
    GetPrintSettings().showScaleLegend =
        static_cast<QCheckBox *>(GetDlgItem(kLegendCheckId))->isChecked();
    CPrintSetupPage::OnOK();
}

} // namespace zyl::zyl_printing
