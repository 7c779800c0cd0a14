#include "source/terrain/dem/ui/DlgConvertTin2Dem.h"

#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/general/gen_messages.h"
#include "source/scatter/inInterpolationOptions.h"
#include "source/terrain/tin/tinrecord.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyl::dem {

namespace {

constexpr int kTin2DemSizeDecimals = 2;
constexpr int kTin2DemCornerDecimals = 3;

} // namespace

void tnRunConvertTinToDem() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin || !tin->vertices.head)
        return;
    CDlgConvertTin2Dem dialog(dmTinToDemDefaults(*tin));
    if (dialog.DoModal() != mfc::IDOK)
        return;
    const TinToDemGeometry &g = dialog.m_geometry;
    dmConvertTinToDem(g.cornerX, g.cornerY, g.cellWidth, g.cellHeight, g.columns, g.rows, g.method);
}

CDlgConvertTin2Dem::CDlgConvertTin2Dem(const TinToDemGeometry &geometry, QWidget *parent)
    : CDialogJUVL(IDD, parent), m_geometry(geometry) {
    auto *layout = new QVBoxLayout(this);
    auto *method = Control(3, new QGroupBox("Interpolation Method"));
    auto *methodLayout = new QHBoxLayout(method);
    m_method = Control(IDC_METHOD, new QComboBox);
    methodLayout->addWidget(m_method);
    auto *options = Control(IDC_OPTIONS, new QPushButton("Options..."));
    methodLayout->addWidget(options);
    layout->addWidget(method);

    auto *grid = new QGridLayout;
    struct Field {
        int label;
        const char *text;
        int edit;
        bool whole;
    };
    const Field fields[] = {{9, "ncols", IDC_COLUMNS, true},
                            {11, "nrows", IDC_ROWS, true},
                            {5, "cell width", IDC_CELL_WIDTH, false},
                            {7, "cell height", IDC_CELL_HEIGHT, false},
                            {13, "lower left corner X", IDC_CORNER_X, false},
                            {15, "lower left corner Y", IDC_CORNER_Y, false}};
    int row = 0;
    for (const Field &field : fields) {
        grid->addWidget(Control(field.label, new QLabel(field.text)), row, 0);
        QLineEdit *edit = field.whole ? Control(field.edit, new CEditJUVLInt)
                                      : Control(field.edit, new CEditJUVLFloat);
        grid->addWidget(edit, row++, 1);
    }
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, 56565}));
    setWindowTitle("Convert TIN to DEM");

    connect(m_method, &QComboBox::activated, this, [this](int index) { MethodChosen(index); });
    connect(options, &QPushButton::clicked, this, [] { inRunInterpolationOptions(); });
    const auto onLeave = [this](int id, auto handler) {
        connect(qobject_cast<QLineEdit *>(GetDlgItem(id)), &QLineEdit::editingFinished, this,
                handler);
    };
    onLeave(IDC_COLUMNS, [this] { CountLeft(true); });
    onLeave(IDC_ROWS, [this] { CountLeft(false); });
    onLeave(IDC_CELL_WIDTH, [this] { SizeLeft(true); });
    onLeave(IDC_CELL_HEIGHT, [this] { SizeLeft(false); });
}

bool CDlgConvertTin2Dem::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    m_method->addItem("Linear");
    m_method->addItem("Inverse distance weighted");
    m_method->setCurrentIndex(0);
    m_geometry.method = kTinToDemLinear;
    EnableDlgItem(this, IDC_OPTIONS, false);
    return true;
}

void CDlgConvertTin2Dem::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_IntEdit(pDX, IDC_COLUMNS, m_geometry.columns);
    DDX_IntEdit(pDX, IDC_ROWS, m_geometry.rows);
    DDX_FloatEdit(pDX, IDC_CELL_WIDTH, m_geometry.cellWidth, kTin2DemSizeDecimals);
    DDX_FloatEdit(pDX, IDC_CELL_HEIGHT, m_geometry.cellHeight, kTin2DemSizeDecimals);
    DDX_FloatEdit(pDX, IDC_CORNER_X, m_geometry.cornerX, kTin2DemCornerDecimals);
    DDX_FloatEdit(pDX, IDC_CORNER_Y, m_geometry.cornerY, kTin2DemCornerDecimals);
}

// A raster without two cells each way, or with a size that is not a
// positive number, cannot be made: the dialog stays open.
void CDlgConvertTin2Dem::OnOK() {
    if (!UpdateData(true))
        return;
    if (const char *error = dmTinToDemGeometryError(m_geometry)) {
        gnShowMessage(gnMessageError, error, false);
        return;
    }
    CDialogJUVL::OnOK();
}

void CDlgConvertTin2Dem::MethodChosen(int index) {
    m_geometry.method = index == 1 ? kTinToDemIdw : kTinToDemLinear;
    EnableDlgItem(this, IDC_OPTIONS, index == 1);
}

void CDlgConvertTin2Dem::CountLeft(bool columns) {
    UpdateData(true);
    if (columns)
        m_geometry.cellWidth =
            dmTinToDemSize(m_geometry.tinXMax, m_geometry.cornerX, m_geometry.columns);
    else
        m_geometry.cellHeight =
            dmTinToDemSize(m_geometry.tinYMax, m_geometry.cornerY, m_geometry.rows);
    UpdateData(false);
}

void CDlgConvertTin2Dem::SizeLeft(bool width) {
    UpdateData(true);
    if (width)
        m_geometry.columns =
            dmTinToDemCount(m_geometry.tinXMax, m_geometry.cornerX, m_geometry.cellWidth);
    else
        m_geometry.rows =
            dmTinToDemCount(m_geometry.tinYMax, m_geometry.cornerY, m_geometry.cellHeight);
    UpdateData(false);
}

} // namespace zyl::dem
