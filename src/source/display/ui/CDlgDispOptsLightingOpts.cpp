#include "source/display/ui/CDlgDispOptsLightingOpts.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/SliderCtrlJUVL.h"
#include "shared/graphics/ui/CanvasControl.h"
#include "source/display/dpLightingPageRules.h"
#include "source/display/gl/dpDrawLightingPreview.h"
#include "source/display/ui/dpPageControlsWidgets.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int kLightingPreviewRow = 5;
} // namespace

CDlgDispOptsLightingOpts::CDlgDispOptsLightingOpts(QWidget *parent)
    : CPropertyPageJUVL("Lighting Options", parent) {
    namespace lp = dpLightingPage;
    auto *layout = new QGridLayout(this);
    auto *useLight = Control(lp::kUseLight, new zyl::CToggleBoxJUVL("Use light source"));
    layout->addWidget(useLight, 0, 0, 1, 2);
    auto *smooth = Control(lp::kSmooth, new zyl::CToggleBoxJUVL("Smooth features"));
    layout->addWidget(smooth, 1, 0, 1, 2);
    layout->addWidget(Control(lp::kAmbientLabel, new QLabel("Ambient Light:")), 2, 0);
    auto *ambient = Control(lp::kAmbient, new zyl::CEditJUVLFloat);
    layout->addWidget(ambient, 2, 1);
    layout->addWidget(Control(lp::kAmbientSlider, new zyl::CSliderCtrlJUVLFloat), 3, 0, 1, 2);
    layout->addWidget(Control(lp::kPreviewLabel, new QLabel("Click to edit light source")), 4, 0, 1,
                      2);
    layout->setRowStretch(kLightingPreviewRow, 1);

    connect(useLight, &QCheckBox::clicked, this, [this] { OnUseLightClicked(); });
    connect(smooth, &QCheckBox::clicked, this, [this] { RedrawPreview(); });
    connect(ambient, &QLineEdit::textChanged, this, [this] { RedrawPreview(); });
}

bool CDlgDispOptsLightingOpts::OnInitDialog() {
    namespace lp = dpLightingPage;
    CPropertyPageJUVL::OnInitDialog();
    m_ready = true;
    // Made when the page is first shown: a dialog whose lighting page stays
    // hidden holds no OpenGL window.
    auto *preview = Control(lp::kPreview, new zyl::opengl::CanvasControl);
    preview->setMinimumSize(160, 160);
    static_cast<QGridLayout *>(layout())->addWidget(preview, kLightingPreviewRow, 0, 1, 2);
    preview->show();
    layout()->activate();
    auto *ambient = static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(lp::kAmbient));
    auto *slider = static_cast<zyl::CSliderCtrlJUVLFloat *>(GetDlgItem(lp::kAmbientSlider));
    slider->SetDigits(2);
    slider->SetRange(0.0, 1.0);
    slider->SetPageSize(0.01);
    slider->SetPos(ambient->GetValue());
    ambient->SetRange(0.0, 1.0);
    LinkDlgItems(this, lp::kAmbient, lp::kAmbientSlider);
    DispOptsPageControls controls = dpReadPageChecks(*this);
    lp::UseLightRule(controls);
    dpShowPageControls(*this, controls);
    m_record.m_ptLightDisplay =
        lp::PreviewPointOfPosition(m_record.m_ptLightPos, preview->width(), preview->height());
    return true;
}

void CDlgDispOptsLightingOpts::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_Check(pDX, dpLightingPage::kUseLight, m_record.m_light);
    DDX_Check(pDX, dpLightingPage::kSmooth, m_record.m_smooth);
    DDX_FloatEdit(pDX, dpLightingPage::kAmbient, m_record.m_ambient, 2);
}

void CDlgDispOptsLightingOpts::OnUseLightClicked() {
    DispOptsPageControls controls = dpReadPageChecks(*this);
    dpLightingPage::UseLightRule(controls);
    dpShowPageControls(*this, controls);
    RedrawPreview();
}

void CDlgDispOptsLightingOpts::RedrawPreview() {
    if (QWidget *preview = GetDlgItem(dpLightingPage::kPreview))
        preview->update();
}

void CDlgDispOptsLightingOpts::OnCanvasDraw(int controlId, int, int) {
    namespace lp = dpLightingPage;
    if (controlId != lp::kPreview || !m_ready)
        return;
    const auto checked = [this](int id) {
        return static_cast<QCheckBox *>(GetDlgItem(id))->isChecked();
    };
    dpDrawLightingPreview(checked(lp::kUseLight), checked(lp::kSmooth),
                          static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(lp::kAmbient))->GetValue(),
                          m_record.m_diffuse, m_record.m_ptLightPos, m_record.m_ptLightDisplay);
}

void CDlgDispOptsLightingOpts::PlaceLight(int controlId, int x, int y) {
    if (controlId != dpLightingPage::kPreview)
        return;
    const QWidget *preview = GetDlgItem(dpLightingPage::kPreview);
    m_record.m_ptLightPos =
        dpLightingPage::PositionOfClick(x, y, preview->width(), preview->height());
    m_record.m_ptLightDisplay = {static_cast<float>(x), static_cast<float>(y)};
    RedrawPreview();
}

void CDlgDispOptsLightingOpts::OnCanvasButtonDown(int controlId, int x, int y,
                                                  zyl::CanvasMouseEvent *) {
    PlaceLight(controlId, x, y);
}

void CDlgDispOptsLightingOpts::OnCanvasButtonUp(int controlId, int x, int y,
                                                zyl::CanvasMouseEvent *) {
    PlaceLight(controlId, x, y);
}

void CDlgDispOptsLightingOpts::OnCanvasDrag(int controlId, int x, int y, zyl::CanvasMouseEvent *) {
    PlaceLight(controlId, x, y);
}

void CDlgDispOptsLightingOpts::OnOK() {
    CPropertyPageJUVL::OnOK();
    m_record.Apply();
}
