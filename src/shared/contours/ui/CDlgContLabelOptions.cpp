#include "shared/contours/ui/CDlgContLabelOptions.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/contours/cnFreeContourLists.h"
#include "shared/contours/cnOrdinalSuffix.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/ui/ColorButtonText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int kLabelOptionsTemplate = 3442;
constexpr int kLabelDigitsLimit = 20;

// Two radio buttons in a group box, for the colour and orientation choices.
QGroupBox *LabelRadioPair(zyl::CDialogJUVL &dialog, const char *title,
                          std::pair<int, const char *> first, std::pair<int, const char *> second) {
    auto *group = new QGroupBox(title, &dialog);
    auto *column = new QVBoxLayout(group);
    for (const auto &[id, text] : {first, second})
        column->addWidget(dialog.Control(id, new zyl::CRadioButtonJUVL(text, group)));
    return group;
}
} // namespace

CDlgContLabelOptions::CDlgContLabelOptions(QWidget *parent)
    : CDialogJUVL(kLabelOptionsTemplate, parent) {
    setWindowTitle("Contour Label Options");
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    choices->addWidget(LabelRadioPair(*this, "Color", {kContourColourId, "Use contour color"},
                                      {kFontColourId, "Use font color"}));
    choices->addWidget(LabelRadioPair(*this, "Orientation",
                                      {kHorizontalId, "Horizontal orientation"},
                                      {kParallelId, "Parallel to contour"}));
    layout->addLayout(choices);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel("Font:"), 0, 0);
    grid->addWidget(Control(kFontButtonId, new zyl::CColorButtonText), 0, 1, 1, 2);
    auto *precision = Control(kPrecisionId, new zyl::CToggleBoxJUVL);
    precision->setText("Specify label precision:");
    grid->addWidget(precision, 1, 0);
    auto *digits = Control(kDigitsId, new zyl::CEditJUVLInt);
    digits->SetRange(0, kLabelDigitsLimit);
    grid->addWidget(digits, 1, 1);
    auto *scientific = Control(kScientificId, new zyl::CToggleBoxJUVL);
    scientific->setText("Show labels in scientific notation");
    grid->addWidget(scientific, 2, 0, 1, 3);
    auto *eraseBehind = Control(kEraseBehindId, new zyl::CToggleBoxJUVL);
    eraseBehind->setText("Erase behind labels");
    grid->addWidget(eraseBehind, 3, 0, 1, 3);
    layout->addLayout(grid);

    auto *automatic = new QGroupBox("Automatic Labels", this);
    auto *automaticGrid = new QGridLayout(automatic);
    auto *labelEvery = Control(kLabelEveryId, new zyl::CToggleBoxJUVL("Label every", automatic));
    automaticGrid->addWidget(labelEvery, 0, 0);
    automaticGrid->addWidget(Control(kEveryId, new zyl::CEditJUVLInt(automatic)), 0, 1);
    automaticGrid->addWidget(Control(kEverySuffixId, new QLabel(automatic)), 0, 2);
    automaticGrid->addWidget(new QLabel("Start on the", automatic), 1, 0);
    automaticGrid->addWidget(Control(kStartId, new zyl::CEditJUVLInt(automatic)), 1, 1);
    automaticGrid->addWidget(Control(kStartSuffixId, new QLabel(automatic)), 1, 2);
    automaticGrid->addWidget(new QLabel("Label spacing:", automatic), 2, 0);
    automaticGrid->addWidget(Control(kSpacingId, new zyl::CEditJUVLFloat(automatic)), 2, 1);
    automaticGrid->addWidget(Control(kSpacingUnitsId, new QLabel("meters", automatic)), 2, 2);
    layout->addWidget(automatic);

    auto *eraseAll =
        Control(kEraseAllId, new zyl::CButtonJUVL("Erase all existing contour labels"));
    layout->addWidget(eraseAll);
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));

    connect(labelEvery, &QCheckBox::clicked, this, [this] { UpdateAutomaticBoxes(); });
    connect(precision, &QCheckBox::clicked, this, [this] { UpdatePrecisionBox(); });
    connect(eraseAll, &QPushButton::clicked, this, [this] { EraseAllLabels(); });
    connect(static_cast<QLineEdit *>(GetDlgItem(kEveryId)), &QLineEdit::textChanged, this,
            [this] { UpdateSuffix(kEveryId, kEverySuffixId); });
    connect(static_cast<QLineEdit *>(GetDlgItem(kStartId)), &QLineEdit::textChanged, this,
            [this] { UpdateSuffix(kStartId, kStartSuffixId); });
}

bool CDlgContLabelOptions::OnInitDialog() {
    m_automaticAtStart = m_options.labelatt.on;
    CDialogJUVL::OnInitDialog();
    auto *font = static_cast<zyl::CColorButtonText *>(GetDlgItem(kFontButtonId));
    if (m_options.labelatt.m_font)
        font->SetFontRecord(*m_options.labelatt.m_font);
    font->SetColor(m_options.labelatt.color.ToColorRef());
    UpdateAutomaticBoxes();
    UpdatePrecisionBox();
    UpdateSuffix(kEveryId, kEverySuffixId);
    UpdateSuffix(kStartId, kStartSuffixId);
    EnableDlgItem(this, kEraseAllId, cnContourLabelListsExist());
    return true;
}

void CDlgContLabelOptions::UpdateAutomaticBoxes() {
    const bool on = static_cast<QCheckBox *>(GetDlgItem(kLabelEveryId))->isChecked();
    for (int id : {kEveryId, kStartId, kSpacingId})
        EnableDlgItem(this, id, on);
}

void CDlgContLabelOptions::UpdatePrecisionBox() {
    EnableDlgItem(this, kDigitsId, static_cast<QCheckBox *>(GetDlgItem(kPrecisionId))->isChecked());
}

void CDlgContLabelOptions::UpdateSuffix(int boxId, int suffixId) {
    const int number = static_cast<QLineEdit *>(GetDlgItem(boxId))->text().toInt();
    SetDlgItemTextChecked(this, suffixId, cnOrdinalSuffix(number));
}

void CDlgContLabelOptions::EraseAllLabels() {
    bool erase = false;
    zyl::mfc::AskOkCancel(gnMessageQuestion,
                          "Are you sure you want to clear all existing contour labels?", erase);
    if (!erase)
        return;
    cnClearTinDemAndGridContourLabels();
    EnableDlgItem(this, kEraseAllId, false);
    static_cast<QCheckBox *>(GetDlgItem(kLabelEveryId))->setChecked(false);
    UpdateAutomaticBoxes();
}

void CDlgContLabelOptions::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_Radio(pDX, kContourColourId, m_options.LBDefaultCLR);
    DDX_Radio(pDX, kHorizontalId, m_options.LBParallel);
    DDX_CheckBool(pDX, kPrecisionId, m_options.LBSPrecise);
    DDX_IntEdit(pDX, kDigitsId, m_options.LBDigits);
    DDX_CheckBool(pDX, kScientificId, m_options.labelatt.u.text.scientific);
    DDX_CheckBool(pDX, kEraseBehindId, m_options.erase);
    DDX_CheckBool(pDX, kLabelEveryId, m_options.labelatt.on);
    DDX_IntEdit(pDX, kEveryId, m_options.LBEvery);
    DDX_IntEdit(pDX, kStartId, m_options.LBStart);
    DDX_FloatEdit(pDX, kSpacingId, m_options.LBSpacing, -1);
}

void CDlgContLabelOptions::OnOK() {
    auto *font = static_cast<zyl::CColorButtonText *>(GetDlgItem(kFontButtonId));
    m_options.labelatt.m_font = std::make_shared<zyl::Font>(font->GetFontRecord());
    m_options.labelatt.color.SetColorRef(font->GetColor());
    if (static_cast<QCheckBox *>(GetDlgItem(kLabelEveryId))->isChecked() != m_automaticAtStart)
        cnClearTinDemAndGridContourLabels();
    CDialogJUVL::OnOK();
}
