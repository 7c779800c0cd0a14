#include "source/terrain/tin/ui/DlgTransformTin.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFrameAll.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnTransformTins.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <numbers>

namespace zyl {

namespace {

constexpr int kTransformTinDisplayFlag = 97;

bool ttChecked(const CDialogJUVL &dialog, int id) {
    return static_cast<QAbstractButton *>(dialog.GetDlgItem(id))->isChecked();
}

} // namespace

void tnRunTransformDialog() {
    if (!tnMarkTinsToTransform())
        return;
    CDlgTransformTin dialog;
    dialog.DoModal();
}

bool tnMarkTinsToTransform() {
    TinList &list = tnTinList();
    if (!list.head) {
        gnShowMessage(gnMessageError,
                      "No tin is currently defined in memory.  Open or create a tin.", false);
        return false;
    }
    bool all = false;
    if (list.head->next) {
        const signed char answer =
            mfc::AskYesNoCancelCustom(1, "Convert which TINs:", "Active", "All", "Cancel");
        if (answer < 0)
            return false;
        all = answer == 0;
    }
    for (tinrecord *tin = list.head; tin; tin = tin->next)
        tin->transformMark = all || tin == list.active;
    return true;
}

CDlgTransformTin::CDlgTransformTin(QWidget *a_parent) : CDialogJUVL(IDD, a_parent) {
    const TinTransformValues &values = tnTransformValues();
    m_scaleX = values.scaleX;
    m_scaleY = values.scaleY;
    m_scaleZ = values.scaleZ;
    m_offsetX = values.offsetX;
    m_offsetY = values.offsetY;
    m_offsetZ = values.offsetZ;
    m_waterSurface = values.waterSurface;
    m_angle = values.angle;
    m_pointX = values.pointX;
    m_pointY = values.pointY;

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    int row = 0;
    const auto xyz = [&](int radioId, const char *text, const std::array<int, 3> &edits) {
        grid->addWidget(Control(radioId, new CRadioButtonJUVL(text)), row, 0);
        const std::array<const char *, 3> axes = {"X:", "Y:", "Z:"};
        for (int k = 0; k < 3; ++k) {
            grid->addWidget(new QLabel(axes[k]), row, 1 + 2 * k);
            grid->addWidget(Control(edits[k], new CEditJUVLFloat), row, 2 + 2 * k);
        }
        ++row;
    };
    xyz(IDC_SCALE, "Scale", {IDC_SCALE_X, IDC_SCALE_Y, IDC_SCALE_Z});
    xyz(IDC_TRANSLATE, "Translate", {IDC_OFFSET_X, IDC_OFFSET_Y, IDC_OFFSET_Z});
    grid->addWidget(Control(IDC_DEPTHS, new CRadioButtonJUVL("Depths  <--> Elevations")), row, 0);
    grid->addWidget(new QLabel("WSE:"), row, 1);
    grid->addWidget(Control(IDC_WSE, new CEditJUVLFloat), row++, 2);
    grid->addWidget(Control(IDC_ROTATE, new CRadioButtonJUVL("Rotate")), row, 0);
    grid->addWidget(new QLabel("Angle:"), row, 1);
    grid->addWidget(Control(IDC_ANGLE, new CEditJUVLFloat), row++, 2);
    layout->addLayout(grid);

    auto *point = new QGroupBox("Rotation Point:");
    auto *pointLayout = new QGridLayout(point);
    pointLayout->addWidget(Control(IDC_ABOUT_VERTEX, new CRadioButtonJUVL("Selected vertex")), 0, 0,
                           1, 4);
    pointLayout->addWidget(Control(IDC_ABOUT_POINT, new CRadioButtonJUVL("Selected point")), 1, 0,
                           1, 4);
    pointLayout->addWidget(Control(IDC_ABOUT_GIVEN_POINT, new CRadioButtonJUVL("Specified point")),
                           2, 0, 1, 4);
    pointLayout->addWidget(new QLabel("X:"), 3, 0);
    pointLayout->addWidget(Control(IDC_POINT_X, new CEditJUVLFloat), 3, 1);
    pointLayout->addWidget(new QLabel("Y:"), 3, 2);
    pointLayout->addWidget(Control(IDC_POINT_Y, new CEditJUVLFloat), 3, 3);
    layout->addWidget(point);
    layout->addWidget(Control(IDC_FRAME_IMAGE, new QCheckBox("Frame image after transformation")));
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, 56565}));

    for (const int id : {IDC_SCALE, IDC_TRANSLATE, IDC_DEPTHS, IDC_ROTATE, IDC_ABOUT_VERTEX,
                         IDC_ABOUT_POINT, IDC_ABOUT_GIVEN_POINT})
        connect(static_cast<CRadioButtonJUVL *>(GetDlgItem(id)), &QAbstractButton::clicked, this,
                [this] { UpdateEnabledStates(); });
}

bool CDlgTransformTin::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    setWindowTitle("Transform TIN");
    const TinTransformValues &values = tnTransformValues();
    static_cast<QAbstractButton *>(GetDlgItem(IDC_SCALE + values.kind))->setChecked(true);
    static_cast<QAbstractButton *>(GetDlgItem(IDC_ABOUT_VERTEX + values.rotationPoint))
        ->setChecked(true);
    UpdateEnabledStates();
    return true;
}

void CDlgTransformTin::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_FloatEdit(pDX, IDC_SCALE_X, m_scaleX, -1);
    DDX_FloatEdit(pDX, IDC_SCALE_Y, m_scaleY, -1);
    DDX_FloatEdit(pDX, IDC_SCALE_Z, m_scaleZ, -1);
    DDX_FloatEdit(pDX, IDC_OFFSET_X, m_offsetX, -1);
    DDX_FloatEdit(pDX, IDC_OFFSET_Y, m_offsetY, -1);
    DDX_FloatEdit(pDX, IDC_OFFSET_Z, m_offsetZ, -1);
    DDX_FloatEdit(pDX, IDC_WSE, m_waterSurface, -1);
    DDX_FloatEdit(pDX, IDC_ANGLE, m_angle, -1);
    DDX_FloatEdit(pDX, IDC_POINT_X, m_pointX, -1);
    DDX_FloatEdit(pDX, IDC_POINT_Y, m_pointY, -1);
    DDX_CheckBool(pDX, IDC_FRAME_IMAGE, m_frameImage);
}

int CDlgTransformTin::CheckedKind() const {
    if (ttChecked(*this, IDC_TRANSLATE))
        return tnTransformTranslate;
    if (ttChecked(*this, IDC_ROTATE))
        return tnTransformRotate;
    if (ttChecked(*this, IDC_DEPTHS))
        return tnTransformDepths;
    return tnTransformScale;
}

void CDlgTransformTin::OnOK() {
    if (!UpdateData(true))
        return;
    TinTransformValues &values = tnTransformValues();
    values = {CheckedKind(), m_scaleX,  m_scaleY,       m_scaleZ, m_offsetX,
              m_offsetY,     m_offsetZ, m_waterSurface, m_angle,  values.rotationPoint,
              m_pointX,      m_pointY};
    for (const int id : {IDC_ABOUT_VERTEX, IDC_ABOUT_POINT, IDC_ABOUT_GIVEN_POINT})
        if (ttChecked(*this, id))
            values.rotationPoint = id - IDC_ABOUT_VERTEX;
    CDialogJUVL::OnOK();
    if (!tnTransformValuesAcceptable())
        return;
    tnTransformTins(values.angle * std::numbers::pi / 180.0);
    fnActiveFunctionChanged(0, 0, nullptr, nullptr);
    if (m_frameImage)
        dpFrameAll();
    dpSetDisplayFlag(kTransformTinDisplayFlag, true);
    RequestGraphicsRefresh();
}

void CDlgTransformTin::UpdateEnabledStates() {
    const int kind = CheckedKind();
    const bool rotate = kind == tnTransformRotate;
    for (const int id : {IDC_SCALE_X, IDC_SCALE_Y, IDC_SCALE_Z})
        GetDlgItem(id)->setEnabled(kind == tnTransformScale);
    for (const int id : {IDC_OFFSET_X, IDC_OFFSET_Y, IDC_OFFSET_Z})
        GetDlgItem(id)->setEnabled(kind == tnTransformTranslate);
    GetDlgItem(IDC_WSE)->setEnabled(kind == tnTransformDepths);
    for (const int id : {IDC_ANGLE, IDC_ABOUT_VERTEX, IDC_ABOUT_POINT, IDC_ABOUT_GIVEN_POINT})
        GetDlgItem(id)->setEnabled(rotate);
    const bool given = rotate && ttChecked(*this, IDC_ABOUT_GIVEN_POINT);
    for (const int id : {IDC_POINT_X, IDC_POINT_Y})
        GetDlgItem(id)->setEnabled(given);
}

} // namespace zyl
