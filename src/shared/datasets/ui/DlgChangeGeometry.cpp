#include "shared/datasets/ui/DlgChangeGeometry.h"

#include "Shared1/latlon/Transformers.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zyl::transformer {

namespace {

enum DlgChangeGeometryIds {
    IDC_CG_SCALE = 3773,
    IDC_CG_TRANSLATE = 3796,
    IDC_CG_ROTATE = 3823,
    IDC_CG_DEPTHS = 3851,
    IDC_CG_SCALE_X = 3935,
    IDC_CG_SCALE_Y = 3968,
    IDC_CG_SCALE_Z = 3985,
    IDC_CG_WSE = 4089,
    IDC_CG_TRANSLATE_X = 4001,
    IDC_CG_TRANSLATE_Y = 4018,
    IDC_CG_TRANSLATE_Z = 4044,
    IDC_CG_ANGLE = 4197,
    IDC_CG_AXIS_X = 4246,
    IDC_CG_AXIS_Y = 4264,
    IDC_CG_FRAME = 3915
};

// The edits each mode enables; the rest are disabled.
const int dlgChangeGeometryEdits[] = {
    IDC_CG_SCALE_X,     IDC_CG_SCALE_Y, IDC_CG_SCALE_Z, IDC_CG_TRANSLATE_X, IDC_CG_TRANSLATE_Y,
    IDC_CG_TRANSLATE_Z, IDC_CG_WSE,     IDC_CG_ANGLE,   IDC_CG_AXIS_X,      IDC_CG_AXIS_Y};

bool dlgChangeGeometryEnables(int mode, int id) {
    switch (mode) {
    case ChangeGeometry::scale:
        return id == IDC_CG_SCALE_X || id == IDC_CG_SCALE_Y || id == IDC_CG_SCALE_Z;
    case ChangeGeometry::translate:
        return id == IDC_CG_TRANSLATE_X || id == IDC_CG_TRANSLATE_Y || id == IDC_CG_TRANSLATE_Z;
    case ChangeGeometry::depthsToElevations:
        return id == IDC_CG_WSE;
    default:
        return id == IDC_CG_ANGLE || id == IDC_CG_AXIS_X || id == IDC_CG_AXIS_Y;
    }
}

} // namespace

CDlgChangeGeometry::CDlgChangeGeometry(QWidget *parent, const CString &title)
    : CDialogJUVL(566, parent), m_title(title) {
    auto *layout = new QVBoxLayout(this);
    auto *transforms = new QGroupBox;
    auto *grid = new QGridLayout(transforms);
    const auto radio = [this, grid](int id, const char *text, int row, int column, int mode) {
        auto *button = Control(id, new CRadioButtonJUVL(text));
        grid->addWidget(button, row, column, 1, 2);
        connect(button, &QRadioButton::clicked, this, [this, mode] { ChooseMode(mode); });
    };
    const auto edit = [this, grid](int id, const char *label, int row, int column) {
        grid->addWidget(new QLabel(label), row, column);
        grid->addWidget(Control(id, new CEditJUVLFloat), row, column + 1);
    };
    radio(IDC_CG_SCALE, "Scale", 0, 0, ChangeGeometry::scale);
    radio(IDC_CG_TRANSLATE, "Translate", 0, 2, ChangeGeometry::translate);
    radio(IDC_CG_ROTATE, "Rotate", 0, 4, ChangeGeometry::rotate);
    edit(IDC_CG_SCALE_X, "X:", 1, 0);
    edit(IDC_CG_SCALE_Y, "Y:", 2, 0);
    edit(IDC_CG_SCALE_Z, "Z:", 3, 0);
    edit(IDC_CG_TRANSLATE_X, "X:", 1, 2);
    edit(IDC_CG_TRANSLATE_Y, "Y:", 2, 2);
    edit(IDC_CG_TRANSLATE_Z, "Z:", 3, 2);
    edit(IDC_CG_ANGLE, "Angle:", 1, 4);
    grid->addWidget(new QLabel("Axis location:"), 2, 4, 1, 2);
    edit(IDC_CG_AXIS_X, "X:", 3, 4);
    edit(IDC_CG_AXIS_Y, "Y:", 4, 4);
    radio(IDC_CG_DEPTHS, "Depths  <-->  elevations", 5, 0, ChangeGeometry::depthsToElevations);
    edit(IDC_CG_WSE, "WSE:", 6, 0);
    layout->addWidget(transforms);
    auto *frameBox = new QGroupBox;
    (new QVBoxLayout(frameBox))
        ->addWidget(Control(IDC_CG_FRAME, new QCheckBox("Frame image after transformation")));
    layout->addWidget(frameBox);
    layout->addLayout(MakeButtonRow({mfc::ID_HELP_BUTTON, mfc::IDOK, mfc::IDCANCEL}));
    const char *axes[] = {"X", "Y", "Z"};
    const int scaleIds[] = {IDC_CG_SCALE_X, IDC_CG_SCALE_Y, IDC_CG_SCALE_Z};
    for (int i = 0; i < 3; ++i) {
        auto *scale = static_cast<CEditJUVLFloat *>(GetDlgItem(scaleIds[i]));
        connect(scale, &QLineEdit::editingFinished, this,
                [this, id = scaleIds[i], axis = axes[i]] { CheckScale(id, axis); });
    }
}

bool CDlgChangeGeometry::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    static_cast<QRadioButton *>(GetDlgItem(IDC_CG_SCALE))->setChecked(true);
    static_cast<QCheckBox *>(GetDlgItem(IDC_CG_FRAME))->setChecked(true);
    for (int id : dlgChangeGeometryEdits)
        EnableDlgItem(this, id, dlgChangeGeometryEnables(ChangeGeometry::scale, id));
    setWindowTitle(QString::fromUtf8(m_title.GetString()));
    return true;
}

void CDlgChangeGeometry::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_CG_FRAME, m_frame);
    DDX_FloatEdit(pDX, IDC_CG_TRANSLATE_Z, m_values.translateZ, -1);
    DDX_FloatEdit(pDX, IDC_CG_TRANSLATE_Y, m_values.translateY, -1);
    DDX_FloatEdit(pDX, IDC_CG_TRANSLATE_X, m_values.translateX, -1);
    DDX_FloatEdit(pDX, IDC_CG_SCALE_Z, m_values.scaleZ, -1);
    DDX_FloatEdit(pDX, IDC_CG_SCALE_Y, m_values.scaleY, -1);
    DDX_FloatEdit(pDX, IDC_CG_SCALE_X, m_values.scaleX, -1);
    DDX_FloatEdit(pDX, IDC_CG_AXIS_Y, m_values.axisY, -1);
    DDX_FloatEdit(pDX, IDC_CG_AXIS_X, m_values.axisX, -1);
    DDX_FloatEdit(pDX, IDC_CG_ANGLE, m_values.angle, -1);
    DDX_FloatEdit(pDX, IDC_CG_WSE, m_values.waterSurfaceElevation, -1);
}

std::shared_ptr<Points> CDlgChangeGeometry::GetTransform() { return m_values.MakeTransform(); }

void CDlgChangeGeometry::ChooseMode(int mode) {
    m_values.mode = mode;
    for (int id : dlgChangeGeometryEdits)
        EnableDlgItem(this, id, dlgChangeGeometryEnables(mode, id));
}

void CDlgChangeGeometry::CheckScale(int controlId, const char *axis) {
    auto *edit = static_cast<CEditJUVLFloat *>(GetDlgItem(controlId));
    const ScaleFactorCheck check = CheckScaleFactor(edit->GetValue(), axis);
    if (check.messageKind < 0)
        return;
    mfc::ShowMessage(check.messageKind, check.message);
    if (check.value != edit->GetValue())
        edit->SetValue(check.value, edit->GetPrecision());
}

} // namespace zyl::transformer
