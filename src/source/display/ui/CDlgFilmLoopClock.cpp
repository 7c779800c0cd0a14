#include "source/display/ui/CDlgFilmLoopClock.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "Shared1/util/StringPrintf.h"
#include "Shared1/vtk/gl/DrainGlErrors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/graphics/ui/CanvasControl.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/gl/EFilmLoopClock.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <numbers>
#include <tuple>

namespace {
constexpr int kClockOptionsTemplate = 4390;
constexpr int kClockPreviewMilliseconds = 33;
// The preview's time text runs over this many units as the phase goes round.
constexpr double kClockPreviewSpan = 5;
} // namespace

namespace zyl {

CDlgFilmLoopClock::CDlgFilmLoopClock(std::shared_ptr<EFilmLoopClock> clock, QWidget *parent)
    : CDlgLegend(kClockOptionsTemplate, clock, parent), m_clock(std::move(clock)) {
    setWindowTitle("Clock Options");
    auto *layout = new QVBoxLayout(this);
    auto *preview = Control(kPreviewId, new zyl::opengl::CanvasControl);
    preview->setMinimumSize(160, 120);
    layout->addWidget(preview);
    auto *grid = new QGridLayout;
    AddLocationControls(grid, 0);
    auto *showBar = Control(kShowBarId, new CToggleBoxJUVL);
    showBar->setText("Show Progress Bar");
    grid->addWidget(showBar, 4, 0, 1, 3);
    grid->addWidget(Control(kBarTypeLabelId, new QLabel("Progress bar type:")), 5, 0);
    auto *type = Control(kBarTypeId, new CComboBoxJUVL);
    for (const char *text :
         {"Circluar Progress Type", "Horizonral Progress Type", "Vertical Progress Type"})
        type->addItem(text);
    grid->addWidget(type, 5, 1, 1, 2);
    grid->addWidget(Control(kBarSizeLabelId, new QLabel("Progress bar size:")), 6, 0);
    grid->addWidget(Control(kBarSizeId, new CEditJUVLInt), 6, 1);
    auto *colour = Control(kColorButtonId, new CColorButton);
    colour->setText("Color...");
    grid->addWidget(colour, 7, 0, 1, 3);
    AddDisplayCheck(grid, 8, "Show The Time");
    AddFontButton(grid, 9, "Font...");
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    connect(showBar, &QCheckBox::clicked, this, [this] { UpdateProgressControls(); });
}

bool CDlgFilmLoopClock::OnInitDialog() {
    CDlgLegend::OnInitDialog();
    m_timerId = startTimer(kClockPreviewMilliseconds);
    static_cast<CColorButton *>(GetDlgItem(kColorButtonId))
        ->SetColor(m_clock->barcolor.ToColorRef());
    static_cast<CComboBoxJUVL *>(GetDlgItem(kBarTypeId))->SetCurSel(m_clock->bartype);
    UpdateProgressControls();
    return true;
}

void CDlgFilmLoopClock::OnDisplayLegend() {
    EnableDlgItem(this, kFontButtonId, IsDisplayChecked());
}

void CDlgFilmLoopClock::UpdateProgressControls() {
    auto *check = static_cast<QCheckBox *>(GetDlgItem(kShowBarId));
    const bool on = check->isChecked();
    for (int id : {kBarTypeLabelId, kBarSizeLabelId, kBarTypeId, kBarSizeId, kColorButtonId})
        EnableDlgItem(this, id, on);
}

void CDlgFilmLoopClock::DoDataExchange(CDataExchange *pDX) {
    CDlgLegend::DoDataExchange(pDX);
    DDX_CheckBool(pDX, kShowBarId, m_clock->showbar);
    DDX_IntEdit(pDX, kBarSizeId, m_clock->barsize);
}

void CDlgFilmLoopClock::timerEvent(QTimerEvent *event) {
    if (event->timerId() != m_timerId) {
        CDlgLegend::timerEvent(event);
        return;
    }
    GetDlgItem(kPreviewId)->update();
}

void CDlgFilmLoopClock::OnCanvasDraw(int controlId, int, int) {
    if (controlId == kPreviewId)
        DrawPreview();
}

void CDlgFilmLoopClock::DrawPreview() {
    m_phase += kPreviewStep;
    if (m_phase > 1)
        m_phase -= 1;
    const opengl::Device *device = grGetCurrentDevice();
    if (!device || !device->HasContext())
        return;
    DrainGlErrors();

    ClockIndicatorPicture picture;
    picture.bartype = static_cast<CComboBoxJUVL *>(GetDlgItem(kBarTypeId))->GetCurSel();
    picture.SetBoxSize(static_cast<CEditJUVLInt *>(GetDlgItem(kBarSizeId))->GetValue());
    picture.left = 3;
    picture.top = picture.bartype == EFilmLoopClock::Dial ? 3 : 5;
    // The preview's dial fills its whole box.
    picture.dialLeft = picture.left;
    picture.dialTop = picture.top;
    picture.dialWidth = picture.width;
    picture.dialHeight = picture.height;
    picture.centreX = picture.left + picture.width / 2;
    picture.centreY = picture.top + picture.height / 2;
    std::tie(picture.handX, picture.handY) = picture.HandEnd(
        std::min(picture.width, picture.height) / 2, m_phase * 2 * std::numbers::pi);
    picture.progress = m_phase;
    picture.colour =
        Color4::FromColorRef(static_cast<CColorButton *>(GetDlgItem(kColorButtonId))->GetColor());

    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    if (static_cast<QCheckBox *>(GetDlgItem(kShowBarId))->isChecked())
        DrawClockIndicator(picture);
    if (IsDisplayChecked()) {
        auto *fontButton = static_cast<CColorButtonText *>(GetDlgItem(kFontButtonId));
        grSetFont(fontButton->GetFontRecord(), nullptr);
        float textHeight = 0;
        grGetTextExtent("0", nullptr, &textHeight, nullptr, false);
        std::string text;
        StringPrintf(text, "%.2lf", PrintfArg(m_phase * kClockPreviewSpan));
        grDrawColoredText(text, Pt3d(picture.left, picture.top + picture.height + textHeight, 0),
                          Color4::FromColorRef(fontButton->GetColor()));
    }
    grFlush();
}

void CDlgFilmLoopClock::StopPreview() {
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void CDlgFilmLoopClock::OnOK() {
    m_clock->barcolor.SetColorRef(
        static_cast<CColorButton *>(GetDlgItem(kColorButtonId))->GetColor());
    m_clock->bartype = static_cast<CComboBoxJUVL *>(GetDlgItem(kBarTypeId))->GetCurSel();
    StopPreview();
    CDlgLegend::OnOK();
}

void CDlgFilmLoopClock::OnCancel() {
    StopPreview();
    CDlgLegend::OnCancel();
}

} // namespace zyl

void flmInstallFilmLoopClockDialog() {
    zyl::FilmLoopClockDialogHook() = [](zyl::EFilmLoopClock &) {
        zyl::CDlgFilmLoopClock dialog(flmGetFilmLoopClock());
        dialog.DoModal();
    };
}
