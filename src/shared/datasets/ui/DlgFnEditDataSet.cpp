#include "shared/datasets/ui/DlgFnEditDataSet.h"

#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/num_util/NumberToString.h"
#include "shared/datasets/ApplyEditedValues.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Main/frameCurrentModule.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdio>

namespace zyl {

namespace {

enum DlgFnEditDataSetIds {
    IDC_ED_OWNER = 4,
    IDC_ED_NAME = 17,
    IDC_ED_TIME = 7,
    IDC_ED_SHEET = 1072,
    IDC_ED_DISPLAY = 1068,
    IDC_ED_VALUES = 2540,
    IDC_ED_ACTIVITY = 2542,
};

std::string EditedValueText(double value) { return NumberToStdString(value, -1, 15, NUM_FLOAT); }

std::string EditedCoordinateText(double value) { return NumberToStdString(value, -1, 15, 0); }

bool IsTinOwner(int ownerKind) { return ownerKind == 0 || ownerKind == 1; }

bool IsScatterOwner(int ownerKind) { return ownerKind == 4 || ownerKind == 7; }

} // namespace

CDlgFnEditDataSet::CDlgFnEditDataSet(functionrec *dataset, int kind, int valueCount, int flagCount,
                                     bool editable, QWidget *parent)
    : CDialogJUVL(4257, parent), m_dataset(dataset), m_vectors(kind == 2000),
      m_ownerKind(dataset && dataset->treeItem ? dataset->treeItem->GetModule() : -1),
      m_valueCount(valueCount), m_flagCount(flagCount), m_editable(editable) {
    setWindowTitle("Edit Data Set Values");
    SetResizable(true);
    auto *layout = new QVBoxLayout(this);
    auto *labels = new QGridLayout;
    const char *captions[] = {"Object:", "Data set:", "Time step:"};
    const int ids[] = {IDC_ED_OWNER, IDC_ED_NAME, IDC_ED_TIME};
    for (int row = 0; row < 3; ++row) {
        labels->addWidget(new QLabel(captions[row]), row, 0);
        labels->addWidget(Control(ids[row], new QLabel), row, 1);
    }
    layout->addLayout(labels);
    m_sheet = Control(IDC_ED_SHEET, new CSpreadSheetJUVL);
    layout->addWidget(m_sheet);
    auto *display = Control(IDC_ED_DISPLAY, new QGroupBox("Display"));
    auto *displayLayout = new QVBoxLayout(display);
    displayLayout->addWidget(Control(IDC_ED_VALUES, new QRadioButton("Values")));
    displayLayout->addWidget(Control(IDC_ED_ACTIVITY, new QRadioButton("Activity")));
    layout->addWidget(display);
    layout->addLayout(MakeButtonRow({mfc::ID_HELP_BUTTON, mfc::IDOK, mfc::IDCANCEL}));
}

bool CDlgFnEditDataSet::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    for (const int id : {IDC_ED_DISPLAY, IDC_ED_VALUES, IDC_ED_ACTIVITY})
        ShowDlgItem(this, id, false);
    m_sheet->SetFixedRowCount(1);
    m_sheet->SetFixedColumnCount(1);
    if (!m_dataset)
        return true;
    static_cast<QLabel *>(GetDlgItem(IDC_ED_NAME))
        ->setText(QString::fromStdString(m_dataset->GetNameStd()));
    const timesteprec *active = m_dataset->activeStep;
    static_cast<QLabel *>(GetDlgItem(IDC_ED_TIME))
        ->setText(QString::fromStdString(active ? EditedValueText(active->time) : ""));
    m_read = ReadActiveStep();
    if (m_read)
        LayOutRows();
    return true;
}

bool CDlgFnEditDataSet::ReadActiveStep() {
    const timesteprec *active = m_dataset->activeStep;
    if (!active)
        return false;
    if (m_vectors) {
        std::vector<unsigned char> flags;
        m_vectorsRead = fnReadStepVectors(m_dataset, active, m_valueCount, m_flagCount, flags);
        for (const Pt3d &vector : m_vectorsRead) {
            m_editedX.push_back(static_cast<float>(vector.x));
            m_editedY.push_back(static_cast<float>(vector.y));
        }
        return !m_vectorsRead.empty();
    }
    const std::unique_ptr<float[]> values =
        fnReadStepValues(m_dataset, active, m_valueCount, m_flagCount, nullptr);
    if (!values)
        return false;
    m_edited.assign(values.get(), values.get() + m_valueCount);
    return true;
}

std::vector<int> CDlgFnEditDataSet::ValueColumns() const {
    if (IsTinOwner(m_ownerKind))
        return m_vectors ? std::vector<int>{5, 6} : std::vector<int>{5};
    if (IsScatterOwner(m_ownerKind))
        return {4};
    if (m_ownerKind == 6)
        return m_vectors ? std::vector<int>{4, 5} : std::vector<int>{4};
    return {};
}

void CDlgFnEditDataSet::LayOutRows() {
    const int count = m_vectors ? static_cast<int>(m_vectorsRead.size()) : m_valueCount;
    std::vector<const char *> titles;
    if (IsTinOwner(m_ownerKind)) {
        static_cast<QLabel *>(GetDlgItem(IDC_ED_OWNER))->setText("TIN");
        titles = {"id", "x", "y", "z"};
    } else if (IsScatterOwner(m_ownerKind)) {
        static_cast<QLabel *>(GetDlgItem(IDC_ED_OWNER))->setText("2D Scatter Points");
        titles = {"label", "x", "y"};
    } else if (m_ownerKind == 6) {
        static_cast<QLabel *>(GetDlgItem(IDC_ED_OWNER))->setText("2D Grid");
        titles = {"id", "i", "j"};
    }
    const std::vector<int> valueColumns = ValueColumns();
    if (!valueColumns.empty()) {
        if (m_vectors) {
            titles.push_back("vx");
            titles.push_back("vy");
        } else {
            titles.push_back("f");
        }
    }
    m_sheet->SetColumnCount(static_cast<int>(titles.size()) + 1);
    m_sheet->SetRowCount(count + 1);
    for (std::size_t column = 0; column < titles.size(); ++column)
        m_sheet->SetItemText(0, static_cast<int>(column) + 1, titles[column]);
    const auto row = [this](int at, std::initializer_list<std::string> texts) {
        int column = 1;
        for (const std::string &text : texts)
            m_sheet->SetItemText(at, column++, text);
    };
    if (IsTinOwner(m_ownerKind)) {
        int at = 1;
        if (const tinrecord *tin = tnGetActiveTin())
            for (const vertexrec *v = tin->vertices.head; v && at <= count; v = v->next, ++at)
                row(at, {std::to_string(v->id), EditedCoordinateText(v->x),
                         EditedCoordinateText(v->y), EditedCoordinateText(v->z)});
    } else if (IsScatterOwner(m_ownerKind)) {
        std::vector<const vertexrec *> points;
        if (scActiveScatterSet)
            for (const vertexrec *v = scActiveScatterSet->vertices.head; v; v = v->next)
                points.push_back(v);
        // The list is newest first: rows go in the order of creation.
        int at = 1;
        for (auto v = points.rbegin(); v != points.rend() && at <= count; ++v, ++at)
            row(at, {"", EditedCoordinateText((*v)->x), EditedCoordinateText((*v)->y)});
    } else if (m_ownerKind == 6 && fdCurrentGrid) {
        const fdgridrecord *grid = fdCurrentGrid;
        int first = 0, second = 0;
        fdGetPlanDimensions(grid, first, second);
        const int extra = grid->type == 1 ? 0 : 1;
        int at = 1;
        for (int i = 1; i <= first + extra; ++i)
            for (int j = 1; j <= second + extra && at <= count; ++j, ++at) {
                const int id = grid->type == 1 ? fdCellIndex(grid, i, j, grid->jaxis)
                                               : fdNodeIndex(grid, i, j, grid->jaxis);
                row(at, {std::to_string(id), std::to_string(i), std::to_string(j)});
            }
    }
    for (int at = 1; at <= count && !valueColumns.empty(); ++at) {
        if (m_vectors) {
            m_sheet->SetItemText(at, valueColumns[0], EditedValueText(m_editedX[at - 1]));
            m_sheet->SetItemText(at, valueColumns[1], EditedValueText(m_editedY[at - 1]));
        } else {
            m_sheet->SetItemText(at, valueColumns[0], EditedValueText(m_edited[at - 1]));
        }
    }
    const QPalette palette = QApplication::palette();
    const QColor face = palette.color(QPalette::Button);
    for (int column = 1; column < m_sheet->GetColumnCount(); ++column) {
        const bool isValue =
            std::find(valueColumns.begin(), valueColumns.end(), column) != valueColumns.end();
        if (m_editable && isValue)
            continue;
        for (int at = 1; at <= count; ++at) {
            m_sheet->SetItemState(at, column, m_sheet->GetItemState(at, column) | GVIS_READONLY);
            m_sheet->SetItemBkColour(at, column, GridRgb(face.red(), face.green(), face.blue()));
        }
    }
    for (int at = 1; at <= count; ++at)
        m_sheet->SetItemText(at, 0, std::to_string(at));
    for (int column = 0; column < m_sheet->GetColumnCount(); ++column)
        m_sheet->AutoSizeColumn(column);
}

long CDlgFnEditDataSet::OnGridNotify(int, int code, int row, int col, CGridItem *item) {
    if (code == gridnotify::BeginEdit) {
        m_oldText = m_sheet->GetItemText(row, col);
        return 0;
    }
    if (code != gridnotify::EndEdit || !item || row < 1)
        return 0;
    double value = 0;
    if (std::sscanf(item->text.c_str(), "%lf", &value) != 1)
        return -1;
    m_sheet->SetItemText(row, col, EditedValueText(value));
    m_sheet->RedrawCell(row, col);
    const auto index = static_cast<std::size_t>(row - 1);
    if (!m_vectors) {
        if (index < m_edited.size())
            m_edited[index] = static_cast<float>(value);
        return 0;
    }
    const int module = frameGetCurrentModule();
    const int xColumn = module == 0 || module == 1 ? 5 : module == 6 ? 4 : -1;
    if (xColumn < 0 || index >= m_editedX.size())
        return 0;
    (col == xColumn ? m_editedX : m_editedY)[index] = static_cast<float>(value);
    return 0;
}

void CDlgFnEditDataSet::OnOK() {
    if (m_editable && m_read) {
        const std::int64_t offset = m_dataset->activeStep->offset;
        functionrec *rebuilt = nullptr;
        if (m_vectors) {
            // Each vector keeps its z: the editor shows and edits x and y only.
            std::vector<Pt3d> vectors;
            for (std::size_t k = 0; k < m_vectorsRead.size(); ++k)
                vectors.emplace_back(m_editedX[k], m_editedY[k], m_vectorsRead[k].z);
            rebuilt = fnApplyEditedVectorValues(m_valueCount, m_flagCount, true, vectors, offset,
                                                m_dataset);
        } else {
            rebuilt = fnApplyEditedScalarValues(
                m_valueCount, m_flagCount, true,
                std::vector<double>(m_edited.begin(), m_edited.end()), offset, m_dataset);
        }
        if (rebuilt) {
            m_dataset = rebuilt;
            SetProjectModifiedFlag(1, true);
            RequestGraphicsRefresh();
        }
    }
    CDialogJUVL::OnOK();
}

} // namespace zyl
