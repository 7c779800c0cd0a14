#include "shared/palette/ui/CDlgColorOptions.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/plot/paCurrentPalette.h"
#include "shared/mfc/ui/ColorButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zyl {

namespace {

constexpr int kColorOptionsTemplate = 6;
constexpr int kColorMethodSolid = 0;
constexpr int kColorMethodIntensity = 1;
constexpr int kColorMethodHue = 2;
constexpr int kColorMethodPalette = 3;

bool paHaveCurrentPalette() {
    const paPalette *palette = nullptr;
    return paGetCurrentPalette(palette);
}

} // namespace

CDlgColorOptions::CDlgColorOptions(int *method, Color4 *color, double *rampmin, double *rampmax,
                                   const double *, const double *, bool allowSolid, QWidget *parent,
                                   bool *)
    : CDialogJUVL(kColorOptionsTemplate, parent), m_method(method), m_color(color),
      m_rampmin(rampmin), m_rampmax(rampmax), m_allowSolid(allowSolid) {
    setWindowTitle("Color Options");
    auto *layout = new QVBoxLayout(this);
    auto *methods = new QGroupBox("Color method", this);
    auto *methodColumn = new QVBoxLayout(methods);
    const std::pair<int, const char *> choices[] = {{kSolidId, "Solid color"},
                                                    {kIntensityId, "Intensity ramp"},
                                                    {kHueId, "Hue ramp"},
                                                    {kUserDefinedId, "User defined"}};
    for (const auto &[id, text] : choices) {
        auto *radio = Control(id, new CRadioButtonJUVL(text, methods));
        methodColumn->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this,
                [this, method = id - kSolidId] { ChooseMethod(method); });
    }
    layout->addWidget(methods);
    auto *grid = new QGridLayout;
    grid->addWidget(Control(70, new QLabel("Color: ")), 0, 0);
    grid->addWidget(Control(kColorButtonId, new CColorButton), 0, 1);
    grid->addWidget(new QLabel("Ramp start:"), 1, 0);
    grid->addWidget(Control(kRampStartId, new CEditJUVLFloat), 1, 1);
    grid->addWidget(new QLabel("Ramp end:"), 2, 0);
    grid->addWidget(Control(kRampEndId, new CEditJUVLFloat), 2, 1);
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
}

bool CDlgColorOptions::OnInitDialog() {
    if (!m_method || !m_color || !m_rampmin || !m_rampmax) {
        EndDialog(mfc::IDCANCEL);
        return true;
    }
    m_shownMethod = *m_method;
    if (m_shownMethod == kColorMethodPalette && !paHaveCurrentPalette())
        m_shownMethod = kColorMethodIntensity;
    if (m_shownMethod == kColorMethodSolid && !m_allowSolid)
        m_shownMethod = kColorMethodIntensity;
    CDialogJUVL::OnInitDialog();
    EnableDlgItem(this, kSolidId, m_allowSolid);
    EnableDlgItem(this, kUserDefinedId, paHaveCurrentPalette());
    ShowMethod();
    return true;
}

void CDlgColorOptions::ChooseMethod(int method) {
    if (method == m_shownMethod)
        return;
    m_shownMethod = method;
    // A new ramp starts over its whole scale.
    if (method == kColorMethodIntensity || method == kColorMethodHue) {
        SetDlgItemDouble(this, kRampStartId, 0.0, -1);
        SetDlgItemDouble(this, kRampEndId, method == kColorMethodHue ? 240.0 : 1.0, -1);
    }
    ShowMethod();
}

void CDlgColorOptions::ShowMethod() {
    for (int id : {kSolidId, kIntensityId, kHueId, kUserDefinedId})
        static_cast<QRadioButton *>(GetDlgItem(id))->setChecked(id == kSolidId + m_shownMethod);
    const bool withColour =
        m_shownMethod == kColorMethodSolid || m_shownMethod == kColorMethodIntensity;
    EnableDlgItem(this, 70, withColour);
    EnableDlgItem(this, kColorButtonId, withColour);
    const bool ramp = m_shownMethod == kColorMethodIntensity || m_shownMethod == kColorMethodHue;
    EnableDlgItem(this, kRampStartId, ramp);
    EnableDlgItem(this, kRampEndId, ramp);
}

void CDlgColorOptions::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    std::uint32_t colour = m_color->ToColorRef();
    DDX_ColorButton(pDX, kColorButtonId, colour);
    DDX_FloatEdit(pDX, kRampStartId, *m_rampmin, -1);
    DDX_FloatEdit(pDX, kRampEndId, *m_rampmax, -1);
    if (pDX->m_bSaveAndValidate) {
        m_color->SetColorRef(colour);
        *m_method = m_shownMethod;
    }
}

} // namespace zyl
