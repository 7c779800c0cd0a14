#include "source/terrain/grid2d/ui/DlgCreateGrid.h"

#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "source/terrain/grid2d/fdGridCreation.h"
#include "source/terrain/grid2d/fdGridMapper.h"
#include "source/terrain/grid2d/fdGridParams.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cfloat>
#include <climits>

namespace {

constexpr int kCreateGridDecimals = 3;

} // namespace

bool fdRunCreateGridDialog(fdgridparams &params) {
    CDlgCreateGrid dialog(params);
    return dialog.DoModal() == zyl::mfc::IDOK;
}

bool fdRunCreateGrid(fdgridparams &params) {
    return fdRunCreateGridDialog(params) && fdCreateActiveGrid(params);
}

bool fdRunGridToGrid() {
    fdgridparams params;
    fdAskGridForGssha(params, 2, true, false);
    return fdRunCreateGridDialog(params) && fdConvertActiveGrid(params);
}

CDlgCreateGrid::CDlgCreateGrid(fdgridparams &params, QWidget *parent)
    : CDialogJUVL(IDD, parent), m_params(params) {
    auto *layout = new QVBoxLayout(this);
    auto *rows = new QGridLayout;
    auto addAxis = [this, rows](int row, const char *title, int label, int begin, int beginLabel,
                                int end, int endLabel, int byCount, int byCountRow, int count,
                                int countLabel, int byBase, int base, int baseLabel, int limit,
                                int limitLabel) {
        rows->addWidget(Control(label, new QLabel(title)), row, 0, 1, 4);
        rows->addWidget(Control(beginLabel, new QLabel("Begin")), row + 1, 1);
        rows->addWidget(Control(begin, new zyl::CEditJUVLFloat), row + 1, 2);
        rows->addWidget(Control(endLabel, new QLabel("End")), row + 2, 1);
        rows->addWidget(Control(end, new zyl::CEditJUVLFloat), row + 2, 2);
        rows->addWidget(Control(byCount, new QRadioButton), row + byCountRow, 0);
        rows->addWidget(Control(countLabel, new QLabel("Number cells")), row + 3, 1);
        rows->addWidget(Control(count, new zyl::CEditJUVLInt), row + 3, 2);
        rows->addWidget(Control(byBase, new QRadioButton), row + 4, 0);
        rows->addWidget(Control(baseLabel, new QLabel("Base cell size")), row + 4, 1);
        rows->addWidget(Control(base, new zyl::CEditJUVLFloat), row + 4, 2);
        rows->addWidget(Control(limitLabel, new QLabel("Limit cell size")), row + 5, 1);
        rows->addWidget(Control(limit, new zyl::CEditJUVLFloat), row + 5, 2);
        auto *countRadio = qobject_cast<QRadioButton *>(GetDlgItem(byCount));
        auto *baseRadio = qobject_cast<QRadioButton *>(GetDlgItem(byBase));
        // Each axis's pair of radios is a group of its own.
        auto *group = new QButtonGroup(this);
        group->addButton(countRadio);
        group->addButton(baseRadio);
        const bool xAxis = byCount == IDC_X_BY_COUNT;
        connect(countRadio, &QRadioButton::clicked, this, [this, xAxis] {
            if (xAxis || !m_params.forGssha)
                OnSizeMode(xAxis, false);
        });
        connect(baseRadio, &QRadioButton::clicked, this, [this, xAxis] {
            if (xAxis || !m_params.forGssha)
                OnSizeMode(xAxis, true);
        });
    };
    addAxis(0, "X-dimension", IDC_X_LABEL, IDC_X_BEGIN, 6, IDC_X_END, 8, IDC_X_BY_COUNT, 3,
            IDC_X_COUNT, IDC_X_COUNT_LABEL, IDC_X_BY_SIZE, IDC_X_BASE, IDC_X_BASE_LABEL,
            IDC_X_LIMIT, IDC_X_LIMIT_LABEL);
    addAxis(6, "Y-dimension", IDC_Y_LABEL, IDC_Y_BEGIN, IDC_Y_BEGIN_LABEL, IDC_Y_END,
            IDC_Y_END_LABEL, IDC_Y_BY_COUNT, 3, IDC_Y_COUNT, IDC_Y_COUNT_LABEL, IDC_Y_BY_SIZE,
            IDC_Y_BASE, IDC_Y_BASE_LABEL, IDC_Y_LIMIT, IDC_Y_LIMIT_LABEL);
    layout->addLayout(rows);
    auto *type = new QGridLayout;
    type->addWidget(new QLabel("Grid type"), 0, 0);
    type->addWidget(Control(IDC_MESH_CENTERED, new QRadioButton("Mesh centered")), 0, 1);
    type->addWidget(Control(IDC_CELL_CENTERED, new QRadioButton("Cell centered")), 0, 2);
    type->addWidget(new QLabel("Default plane value:"), 1, 0);
    type->addWidget(Control(IDC_PLANE_VALUE, new zyl::CEditJUVLFloat), 1, 1, 1, 2);
    auto *typeGroup = new QButtonGroup(this);
    typeGroup->addButton(qobject_cast<QRadioButton *>(GetDlgItem(IDC_MESH_CENTERED)));
    typeGroup->addButton(qobject_cast<QRadioButton *>(GetDlgItem(IDC_CELL_CENTERED)));
    layout->addLayout(type);
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL, 56565}));
    setWindowTitle("Create Grid");
}

bool CDlgCreateGrid::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    if (m_params.forGssha) {
        for (const int id :
             {IDC_Y_COUNT, IDC_Y_COUNT_LABEL, IDC_Y_BASE, IDC_Y_BASE_LABEL, IDC_Y_LIMIT,
              IDC_Y_LIMIT_LABEL, IDC_MESH_CENTERED, IDC_CELL_CENTERED, IDC_Y_LABEL, IDC_Y_BEGIN,
              IDC_Y_BEGIN_LABEL, IDC_Y_END, IDC_Y_END_LABEL, IDC_Y_BY_COUNT, IDC_Y_BY_SIZE})
            EnableDlgItem(this, id, false);
        qobject_cast<QRadioButton *>(GetDlgItem(IDC_CELL_CENTERED))->setChecked(true);
        for (const auto &[id, value] : {std::pair{IDC_X_BEGIN, m_params.xBegin},
                                        {IDC_Y_BEGIN, m_params.yBegin},
                                        {IDC_X_END, m_params.xEnd},
                                        {IDC_Y_END, m_params.yEnd},
                                        {IDC_X_BASE, m_params.baseSizeX},
                                        {IDC_Y_BASE, m_params.baseSizeY},
                                        {IDC_X_LIMIT, m_params.limitSizeX},
                                        {IDC_Y_LIMIT, m_params.limitSizeY}})
            SetDlgItemDouble(this, id, value, kCreateGridDecimals);
        SetDlgItemIntValue(this, IDC_X_COUNT, m_params.numCellsX);
        SetDlgItemIntValue(this, IDC_Y_COUNT, m_params.numCellsY);
        qobject_cast<QRadioButton *>(
            GetDlgItem(m_params.xSizeMode == 1 ? IDC_X_BY_SIZE : IDC_X_BY_COUNT))
            ->setChecked(true);
        qobject_cast<QRadioButton *>(
            GetDlgItem(m_params.ySizeMode == 1 ? IDC_Y_BY_SIZE : IDC_Y_BY_COUNT))
            ->setChecked(true);
    }
    for (const int id : {IDC_X_COUNT, IDC_Y_COUNT})
        qobject_cast<zyl::CEditJUVLInt *>(GetDlgItem(id))->SetRange(1, INT_MAX);
    for (const int id : {IDC_X_BASE, IDC_Y_BASE})
        qobject_cast<zyl::CEditJUVLFloat *>(GetDlgItem(id))->SetRange(1e-11, DBL_MAX);
    OnSizeMode(true, m_params.xSizeMode == 1);
    if (!m_params.forGssha)
        OnSizeMode(false, m_params.ySizeMode == 1);
    return true;
}

void CDlgCreateGrid::OnSizeMode(bool xAxis, bool bySize) {
    const int count = xAxis ? IDC_X_COUNT : IDC_Y_COUNT;
    const int base = xAxis ? IDC_X_BASE : IDC_Y_BASE;
    const int limit = xAxis ? IDC_X_LIMIT : IDC_Y_LIMIT;
    EnableDlgItem(this, count, !bySize);
    EnableDlgItem(this, count + 1, !bySize);
    EnableDlgItem(this, base, bySize);
    EnableDlgItem(this, base + 1, bySize);
    EnableDlgItem(this, limit, bySize && !m_params.forGssha);
    EnableDlgItem(this, limit + 1, bySize && !m_params.forGssha);
}

void CDlgCreateGrid::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    if (!m_params.forGssha) {
        // The X controls' ids, and the Y ones at the same offsets.
        auto exchangeAxis = [pDX](int offset, double &begin, double &end, int &sizeMode, int &count,
                                  double &base, double &limit) {
            DDX_FloatEdit(pDX, IDC_X_BEGIN + offset, begin, kCreateGridDecimals);
            DDX_FloatEdit(pDX, IDC_X_END + offset, end, kCreateGridDecimals);
            DDX_Radio(pDX, IDC_X_BY_COUNT + offset, sizeMode);
            DDX_IntEdit(pDX, IDC_X_COUNT + offset, count);
            DDX_FloatEdit(pDX, IDC_X_BASE + offset, base, kCreateGridDecimals);
            DDX_FloatEdit(pDX, IDC_X_LIMIT + offset, limit, kCreateGridDecimals);
        };
        exchangeAxis(0, m_params.xBegin, m_params.xEnd, m_params.xSizeMode, m_params.numCellsX,
                     m_params.baseSizeX, m_params.limitSizeX);
        exchangeAxis(IDC_Y_BEGIN - IDC_X_BEGIN, m_params.yBegin, m_params.yEnd, m_params.ySizeMode,
                     m_params.numCellsY, m_params.baseSizeY, m_params.limitSizeY);
    }
    DDX_Radio(pDX, IDC_MESH_CENTERED, m_params.gridType);
    DDX_FloatEdit(pDX, IDC_PLANE_VALUE, m_params.planeValue, kCreateGridDecimals);
}

void CDlgCreateGrid::TakeGsshaSpacing() {
    if (qobject_cast<QRadioButton *>(GetDlgItem(IDC_X_BY_COUNT))->isChecked()) {
        m_params.numCellsX = qobject_cast<zyl::CEditJUVLInt *>(GetDlgItem(IDC_X_COUNT))->GetValue();
        double size = 0;
        m_params.numCellsY = fdGetCellSizeForCount(nullptr, m_params.numCellsX, size);
        m_params.baseSizeX = m_params.baseSizeY = m_params.limitSizeX = size;
        m_params.xSizeMode = m_params.ySizeMode = 0;
    } else {
        const double size = qobject_cast<zyl::CEditJUVLFloat *>(GetDlgItem(IDC_X_BASE))->GetValue();
        m_params.baseSizeX = m_params.baseSizeY = size;
        Pt3d min;
        Pt3d max;
        std::vector<fpolyrec *> polygons;
        fdGetDataExtents(min, max, polygons);
        m_params.numCellsX = static_cast<int>((max.x - min.x) / size);
        m_params.numCellsY = static_cast<int>((max.y - min.y) / size);
        m_params.limitSizeX = size;
        m_params.xSizeMode = m_params.ySizeMode = 1;
    }
    m_params.limitSizeY = m_params.baseSizeY + 1;
}

void CDlgCreateGrid::OnOK() {
    if (!UpdateData(true))
        return;
    if (m_params.forGssha)
        TakeGsshaSpacing();
    EndDialog(fdValidateGridParams(m_params) ? zyl::mfc::IDOK : zyl::mfc::IDCANCEL);
}
