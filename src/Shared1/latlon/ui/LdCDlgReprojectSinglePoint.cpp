#include "Shared1/latlon/ui/LdCDlgReprojectSinglePoint.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/SinglePointConversion.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/latlon/ui/LdPlaceProjectionPage.h"
#include "Shared1/mfc/controls/BitmapFrame.h"
#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/StaticJUVL.h"
#include "Shared1/num_util/NumberToString.h"
#include "Shared1/qt/TextConversion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zyl {

namespace {

constexpr int kSinglePointSourcePlaceholder = 18322;
constexpr int kSinglePointTargetPlaceholder = 18331;
constexpr int kSinglePointInputIds[3] = {18335, 18336, 18337};
constexpr int kSinglePointResultIds[3] = {1036, 1037, 1038};
constexpr int kSinglePointArrowIds[3] = {1039, 1040, 1041};
constexpr int kSinglePointArrowBitmap = 401;
// Light grey, 0x00BBGGRR.
constexpr unsigned kSinglePointArrowTransparent = 0x00C0C0C0;

const char *const kSinglePointInvalidConversion = "Invalid conversion selected";
const char *const kSinglePointInvalidCoordinates = "Invalid Coordinates";

QGroupBox *MakeSinglePointPageGroup(CDialogJUVL &a_dialog, const char *a_title, int a_groupId,
                                    QWidget *a_placeholder) {
    auto *group = a_dialog.Control(a_groupId, new QGroupBox(a_title));
    (new QVBoxLayout(group))->addWidget(a_placeholder);
    return group;
}

} // namespace

LdCDlgReprojectSinglePoint::LdCDlgReprojectSinglePoint(QWidget *a_parent,
                                                       const char *a_templateName)
    : CDialogJUVL(a_templateName, a_parent),
      m_sourcePage(std::make_unique<LdCDlgProjection>(this, true, true, true)),
      m_targetPage(std::make_unique<LdCDlgProjection>(this, false, true, true)) {
    m_sourcePlaceholder = Control(kSinglePointSourcePlaceholder, new CStaticJUVL);
    m_targetPlaceholder = Control(kSinglePointTargetPlaceholder, new CStaticJUVL);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    for (int i = 0; i < 3; ++i) {
        m_arrows[i] = Control(kSinglePointArrowIds[i], new CBitmapFrame);
        m_arrows[i]->setFixedSize(24, 21);
        arrows->addWidget(m_arrows[i]);
    }
    arrows->addStretch();
    auto *pages = new QHBoxLayout;
    pages->addWidget(MakeSinglePointPageGroup(*this, "Convert from", 18320, m_sourcePlaceholder));
    pages->addLayout(arrows);
    pages->addWidget(MakeSinglePointPageGroup(*this, "Convert to", 18321, m_targetPlaceholder));

    auto *frame = Control(18323, new QGroupBox);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(new QLabel("Enter Coordinates:"), 0, 0, 1, 2);
    grid->addWidget(Control(18324, new QLabel("New Coordinates:")), 0, 2);
    m_xLabel = Control(18332, new QLabel("X:"));
    m_yLabel = Control(18333, new QLabel("Y:"));
    m_longitudeLabel = Control(18339, new QLabel("Longitude:"));
    m_latitudeLabel = Control(18338, new QLabel("Latitude:"));
    m_longitudeLabel->hide();
    m_latitudeLabel->hide();
    QLabel *labels[3][2] = {{m_xLabel, m_longitudeLabel},
                            {m_yLabel, m_latitudeLabel},
                            {Control(18334, new QLabel("Z:")), nullptr}};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QHBoxLayout;
        for (QLabel *text : labels[i])
            if (text)
                label->addWidget(text);
        grid->addLayout(label, i + 1, 0);
        m_inputs[i] = Control(kSinglePointInputIds[i], new CEditJUVLFloat);
        grid->addWidget(m_inputs[i], i + 1, 1);
        m_results[i] = Control(kSinglePointResultIds[i], new CEditJUVL);
        m_results[i]->setReadOnly(true);
        m_results[i]->setMinimumWidth(240);
        grid->addWidget(m_results[i], i + 1, 2);
        connect(m_inputs[i], &QLineEdit::textChanged, this,
                [this, i] { Convert(i == 2 ? Coordinates::z : Coordinates::xy); });
    }
    m_createFeaturePointBox = Control(18329, new CToggleBoxJUVL("Create feature point"));
    grid->addWidget(m_createFeaturePointBox, 4, 2);
    connect(m_createFeaturePointBox, &QCheckBox::clicked, this,
            [this](bool a_ticked) { m_createFeaturePoint = a_ticked; });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pages);
    layout->addWidget(frame);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(mfc::ID_HELP_BUTTON, "Help..."));
    buttons->addStretch();
    buttons->addWidget(AddButton(mfc::IDOK, "Close"));
    layout->addLayout(buttons);
}

LdCDlgReprojectSinglePoint::~LdCDlgReprojectSinglePoint() {
    m_connections.clear();
    m_sourcePage.reset();
    m_targetPage.reset();
}

bool LdCDlgReprojectSinglePoint::OnInitDialog() {
    ConnectPage(*m_sourcePage);
    LdPlaceProjectionPage(*this, *m_sourcePage, kSinglePointSourcePlaceholder);
    ConnectPage(*m_targetPage);
    LdPlaceProjectionPage(*this, *m_targetPage, kSinglePointTargetPlaceholder);
    CDialogJUVL::OnInitDialog();
    setWindowTitle("Reproject Single Point");

    WriteResults("??", true, true);
    m_initialising = true;
    for (CEditJUVLFloat *input : m_inputs)
        input->SetValue(0.0, -1);
    m_initialising = false;
    const QImage arrow = mfc::LoadBitmapResource(kSinglePointArrowBitmap);
    for (CBitmapFrame *frame : m_arrows)
        frame->SetBitmap(arrow, kSinglePointArrowTransparent);
    m_createFeaturePointBox->setVisible(m_showCreateFeaturePoint);
    return true;
}

void LdCDlgReprojectSinglePoint::ConnectPage(LdCDlgProjection &a_page) {
    m_connections.emplace_back(a_page.m_unitsChanged.connect(
        [this](int a_which) { Convert(a_which == 1 ? Coordinates::xy : Coordinates::z); }));
    m_connections.emplace_back(a_page.m_geographicChanged.connect(
        [this](int a_geographic, QWidget *a_page) { OnGeographicChanged(a_geographic, a_page); }));
    m_connections.emplace_back(a_page.m_projectionChanged.connect(
        [this] { WriteResults(kSinglePointInvalidCoordinates, true, true); }));
}

void LdCDlgReprojectSinglePoint::OnGeographicChanged(int a_geographic, QWidget *a_page) {
    if (a_page != m_sourcePage.get())
        return;
    m_sourceGeographic = a_geographic == 1;
    m_longitudeLabel->setVisible(m_sourceGeographic);
    m_latitudeLabel->setVisible(m_sourceGeographic);
    m_xLabel->setVisible(!m_sourceGeographic);
    m_yLabel->setVisible(!m_sourceGeographic);
}

void LdCDlgReprojectSinglePoint::Convert(Coordinates a_which) {
    if (m_initialising)
        return;
    m_sourcePage->Apply();
    m_targetPage->Apply();
    const Pt3d typed(m_inputs[0]->GetValue(), m_inputs[1]->GetValue(), m_inputs[2]->GetValue());
    const LaSinglePointConversion conversion = LaConvertSinglePoint(
        typed, *m_sourcePage->m_CoordinateSystem, *m_targetPage->m_CoordinateSystem);
    using Status = LaSinglePointConversion::Status;
    if (conversion.horizontal == Status::refused) {
        WriteResults(kSinglePointInvalidConversion, true, false);
        return;
    }
    if (conversion.horizontal == Status::failed) {
        WriteResults(kSinglePointInvalidCoordinates, true, true);
        return;
    }
    const bool xy = a_which != Coordinates::z;
    const bool z = a_which != Coordinates::xy;
    const double values[3] = {conversion.point.x, conversion.point.y, conversion.point.z};
    for (int i = 0; i < 3; ++i)
        if (i < 2 ? xy : z)
            m_results[i]->setText(qt::ToQString(NumberToStdString(values[i], -1, 15, 0)));
    if (z && conversion.vertical == Status::refused)
        m_results[2]->setText(kSinglePointInvalidConversion);
    if (z && conversion.vertical == Status::failed)
        m_results[2]->setText(kSinglePointInvalidCoordinates);
    if (conversion.Succeeded())
        m_convertedPoint = conversion.point;
}

void LdCDlgReprojectSinglePoint::WriteResults(const char *a_text, bool a_xy, bool a_z) {
    for (int i = 0; i < 3; ++i)
        if (i < 2 ? a_xy : a_z)
            m_results[i]->setText(a_text);
}

void LdCDlgReprojectSinglePoint::OnOK() {
    m_createFeaturePoint = m_createFeaturePointBox->isChecked();
    CDialogJUVL::OnOK();
}

} // namespace zyl
