#include "shared/image/ui/DlgRegisterImg.h"

#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/image/EImage.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zyl {

CDlgRegisterImg::CDlgRegisterImg(EImage &image, QWidget *parent)
    : CDialogJUVL("IDD_REGISTER_IMAGE", parent), m_image(image) {
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    const char *headings[] = {"Column", "Row", "X", "Y"};
    for (int i = 0; i < 4; ++i)
        grid->addWidget(new QLabel(headings[i]), 0, i + 1);
    for (int point = 0; point < 3; ++point) {
        grid->addWidget(new QLabel(QString("Point %1").arg(point + 1)), point + 1, 0);
        grid->addWidget(Control(ColumnId(point), new CEditJUVLInt), point + 1, 1);
        grid->addWidget(Control(RowId(point), new CEditJUVLInt), point + 1, 2);
        grid->addWidget(Control(XId(point), new CEditJUVLFloat), point + 1, 3);
        grid->addWidget(Control(YId(point), new CEditJUVLFloat), point + 1, 4);
    }
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
}

bool CDlgRegisterImg::OnInitDialog() {
    const Image2::RegistrationPoints &points = m_image.Registration();
    m_columns[0] = points.pt1Col, m_rows[0] = points.pt1Row, m_x[0] = points.pt1X,
    m_y[0] = points.pt1Y;
    m_columns[1] = points.pt2Col, m_rows[1] = points.pt2Row, m_x[1] = points.pt2X,
    m_y[1] = points.pt2Y;
    m_columns[2] = points.pt3Col, m_rows[2] = points.pt3Row, m_x[2] = points.pt3X,
    m_y[2] = points.pt3Y;
    CDialogJUVL::OnInitDialog();
    setWindowTitle("Register Image");
    return true;
}

void CDlgRegisterImg::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    for (int point = 0; point < 3; ++point) {
        DDX_IntEdit(pDX, ColumnId(point), m_columns[point]);
        DDX_IntEdit(pDX, RowId(point), m_rows[point]);
        DDX_FloatEdit(pDX, XId(point), m_x[point], -1);
        DDX_FloatEdit(pDX, YId(point), m_y[point], -1);
    }
}

void CDlgRegisterImg::OnOK() {
    if (!UpdateData(true))
        return;
    Image2::RegistrationPoints points;
    points.pt1Col = m_columns[0], points.pt1Row = m_rows[0], points.pt1X = m_x[0],
    points.pt1Y = m_y[0];
    points.pt2Col = m_columns[1], points.pt2Row = m_rows[1], points.pt2X = m_x[1],
    points.pt2Y = m_y[1];
    points.pt3Col = m_columns[2], points.pt3Row = m_rows[2], points.pt3X = m_x[2],
    points.pt3Y = m_y[2];
    points.type = 2;
    m_image.Registration() = points;
    CDialogJUVL::OnOK();
}

} // namespace zyl
