#include "shared/datasets/ui/DlgFnDataSetInfo.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/num_util/NumberToString.h"
#include "shared/datasets/DataSetStatistics.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/datasets/ui/DlgFnEditDataSet.h"
#include "shared/etree/ETreeItem.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/plot/ui/ChartData.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

namespace zyl {

namespace {

enum DlgFnDataSetInfoIds {
    IDC_DI_DATASET_GRID = 1072,
    IDC_DI_STEP_GRID = 1784,
    IDC_DI_CANVAS = 1010,
    IDC_DI_INTERVALS = 2007,
    IDC_DI_INTERVALS_LABEL = 2380,
    IDC_DI_EDIT = 239,
    IDC_DI_DATES = 2373,
    IDC_DI_STEP_LABEL = 2379,
};

std::string InfoNumberText(double value) { return NumberToStdString(value, -1, 15, NUM_FLOAT); }

// Reports the canvas being shown or resized, where the canvas control would
// report a repaint.
class InfoCanvasWatcher : public QObject {
  public:
    InfoCanvasWatcher(CDlgFnDataSetInfo &dialog, QWidget &canvas)
        : QObject(&canvas), m_dialog(dialog) {
        canvas.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto *canvas = static_cast<QWidget *>(watched);
            m_dialog.OnCanvasDraw(IDC_DI_CANVAS, canvas->width(), canvas->height());
        }
        return false;
    }

  private:
    CDlgFnDataSetInfo &m_dialog;
};

CSpreadSheetJUVL *LabelledInfoGrid(const std::vector<const char *> &labels) {
    auto *sheet = new CSpreadSheetJUVL;
    sheet->SetRowCount(static_cast<int>(labels.size()));
    sheet->SetColumnCount(2);
    sheet->SetFixedColumnCount(1);
    for (std::size_t row = 0; row < labels.size(); ++row) {
        sheet->SetItemText(static_cast<int>(row), 0, labels[row]);
        sheet->SetItemState(static_cast<int>(row), 1,
                            sheet->GetItemState(static_cast<int>(row), 1) | GVIS_READONLY);
    }
    sheet->AutoSizeColumn(0);
    return sheet;
}

} // namespace

int CDlgFnDataSetInfo::s_intervalCount = 20;

CDlgFnDataSetInfo::CDlgFnDataSetInfo(functionrec *dataset, int kind, int valueCount, int flagCount,
                                     QWidget *parent)
    : CDialogJUVL(4255, parent), m_dataset(dataset), m_kind(kind), m_valueCount(valueCount),
      m_flagCount(flagCount), m_name(dataset ? dataset->GetNameStd() : std::string()) {
    SetResizable(true);
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    m_datasetGrid = Control(
        IDC_DI_DATASET_GRID,
        LabelledInfoGrid({"Name:", "Number of time steps:", "Min data set value:",
                          "Max data set value:", "First time step time:", "Last time step time:"}));
    left->addWidget(m_datasetGrid);
    auto *dates = new QHBoxLayout;
    dates->addWidget(Control(IDC_DI_STEP_LABEL, new QLabel("Time Step:")));
    dates->addWidget(Control(IDC_DI_DATES, new QCheckBox("Use dates/times")));
    left->addLayout(dates);
    m_stepGrid = Control(
        IDC_DI_STEP_GRID,
        LabelledInfoGrid({"Current time step:", "Number of values:", "Min value:", "Max value:",
                          "Range:", "Mean:", "Median:", "Standard deviation:"}));
    left->addWidget(m_stepGrid);
    layout->addLayout(left);
    auto *right = new QVBoxLayout;
    m_canvas = Control(IDC_DI_CANVAS, new QWidget);
    m_canvas->setMinimumSize(300, 200);
    right->addWidget(m_canvas);
    auto *intervals = new QHBoxLayout;
    auto *edit = Control(IDC_DI_EDIT, new CButtonJUVL("Edit Data Set..."));
    intervals->addWidget(edit);
    intervals->addWidget(Control(IDC_DI_INTERVALS_LABEL, new QLabel("Number of Intervals:")));
    auto *count = Control(IDC_DI_INTERVALS, new CEditJUVLInt);
    intervals->addWidget(count);
    right->addLayout(intervals);
    right->addLayout(MakeButtonRow({mfc::ID_HELP_BUTTON, mfc::IDOK, mfc::IDCANCEL}));
    layout->addLayout(right);
    connect(edit, &QPushButton::clicked, this, [this] { OnEditValues(); });
    connect(count, &QLineEdit::editingFinished, this, [this] {
        if (m_histogram)
            OnCanvasDraw(IDC_DI_CANVAS, m_canvas->width(), m_canvas->height());
    });
}

CDlgFnDataSetInfo::~CDlgFnDataSetInfo() = default;

bool CDlgFnDataSetInfo::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    setWindowTitle(m_kind == 2000 ? "Vector Data Set Info" : "Scalar Data Set Info");
    if (!m_dataset)
        return true;
    m_datasetGrid->SetItemText(0, 1, m_name);
    const bool underSolution = m_dataset->IsInSolution();
    const bool nameEditable =
        (frameGetCurrentModule() == 7 || (m_name != "default" && m_name != "elevation")) &&
        !underSolution;
    if (nameEditable)
        m_datasetGrid->SetItemState(0, 1, m_datasetGrid->GetItemState(0, 1) & ~GVIS_READONLY);
    const int steps = m_dataset->GetNumTimeSteps();
    m_datasetGrid->SetItemText(1, 1, std::to_string(steps));
    if (steps == 0)
        return true;
    m_datasetGrid->SetItemText(4, 1, InfoNumberText(m_dataset->GetTime(0)));
    m_datasetGrid->SetItemText(5, 1, InfoNumberText(m_dataset->GetTime(steps - 1)));
    if (!FillStatistics())
        return true;
    m_stepGrid->SetItemText(1, 1, std::to_string(m_valueCount));
    m_datasetGrid->ExpandColumnsToFit();
    m_stepGrid->ExpandColumnsToFit();

    m_editable = !underSolution;
    const int owner = m_dataset->treeItem ? m_dataset->treeItem->GetModule() : -1;
    const tinrecord *tin = tnGetActiveTin();
    if ((owner == 0 || owner == 1) && tin &&
        tin->vertices.scalarDatasets.GetDisplayedFunction() == m_dataset)
        m_editable = false;
    if (owner == 6 && fdCurrentGrid &&
        fdCurrentGrid->scalarlist.GetDisplayedFunction() == m_dataset)
        m_editable = false;
    GetDlgItem(IDC_DI_EDIT)->setProperty("text", m_editable ? "Edit Values..." : "View Values...");

    static_cast<CEditJUVLInt *>(GetDlgItem(IDC_DI_INTERVALS))->SetValue(s_intervalCount);
    ComputeHistogram();
    m_histogram = std::make_unique<EPlotHistogram>(300, "Histogram", IDC_DI_CANVAS, 4255, m_canvas);
    SendHistogramToChart();
    m_histogram->SetYAxisLabel("Frequency");
    m_histogram->SetMainTitle("Histogram");
    plAddRightMenuItems(*m_histogram, -1);
    m_histogram->Refresh();
    new InfoCanvasWatcher(*this, *m_canvas);
    EnableDlgItem(this, IDC_DI_DATES, false);
    return true;
}

void CDlgFnDataSetInfo::SetValueCell(CSpreadSheetJUVL *sheet, int row, double value) {
    sheet->SetItemText(row, 1, InfoNumberText(value));
}

bool CDlgFnDataSetInfo::FillStatistics() {
    DataSetStatistics statistics;
    if (!fnFillDataSetStatistics(*m_dataset, m_kind == 2000, m_valueCount, m_flagCount, statistics))
        return false;
    SetValueCell(m_stepGrid, 0, m_dataset->GetTime(m_dataset->GetActiveTimeStepIndex()));
    SetValueCell(m_stepGrid, 2, statistics.stepMinimum);
    SetValueCell(m_stepGrid, 3, statistics.stepMaximum);
    SetValueCell(m_stepGrid, 4, statistics.stepMaximum - statistics.stepMinimum);
    // A step without an active value has no statistics to show.
    for (int row = 5; row <= 7; ++row)
        m_stepGrid->SetItemText(row, 1, "");
    if (statistics.activeCount > 0) {
        SetValueCell(m_stepGrid, 5, statistics.mean);
        if (m_kind != 2000)
            SetValueCell(m_stepGrid, 6, statistics.median);
        SetValueCell(m_stepGrid, 7, statistics.standardDeviation);
    }
    SetValueCell(m_datasetGrid, 2, statistics.datasetMinimum);
    SetValueCell(m_datasetGrid, 3, statistics.datasetMaximum);
    m_datasetGrid->update();
    m_stepGrid->update();
    return true;
}

void CDlgFnDataSetInfo::ComputeHistogram() {
    auto *box = static_cast<CEditJUVLInt *>(GetDlgItem(IDC_DI_INTERVALS));
    m_intervalCount = box->GetValue();
    const int active = m_dataset->GetActiveTimeStepIndex();
    std::vector<double> magnitudes;
    std::vector<unsigned char> flags;
    const bool read = fnReadStepMagnitudes(*m_dataset, active, m_kind == 2000, m_valueCount,
                                           m_flagCount, magnitudes, flags);
    DataSetStatistics statistics;
    if (read)
        fnComputeStepStatistics(magnitudes, flags, frameGetCurrentModule(), statistics);
    // No bars for a step without an active value, nor after a failed read.
    if (!read || statistics.activeCount == 0)
        magnitudes.clear();
    const bool spread =
        fnComputeHistogram(magnitudes, m_dataset->GetTimeStepMin(active),
                           m_dataset->GetTimeStepMax(active), m_intervalCount, m_edges, m_counts);
    box->SetValue(m_intervalCount);
    box->setEnabled(spread);
}

void CDlgFnDataSetInfo::SendHistogramToChart() {
    if (!m_histogram)
        return;
    ChartData data;
    data.SetSize(1, m_intervalCount);
    for (int i = 0; i < m_intervalCount; ++i) {
        data.SetValue(0, i, m_counts[i]);
        data.SetLabel(i, NumberToStdString(m_edges[i], 2, 15, 0));
    }
    data.Send(m_histogram->ChartControl());
    m_histogram->Refresh();
}

void CDlgFnDataSetInfo::OnCanvasDraw(int controlId, int, int) {
    if (controlId != IDC_DI_CANVAS || !m_histogram)
        return;
    ComputeHistogram();
    SendHistogramToChart();
}

void CDlgFnDataSetInfo::OnEditValues() {
    CDlgFnEditDataSet editor(m_dataset, m_kind, m_valueCount, m_flagCount, m_editable, this);
    if (editor.DoModal() == mfc::IDOK) {
        m_dataset = editor.GetDataSet();
        FillStatistics();
        SetProjectModifiedFlag(1, true);
    }
    OnCanvasDraw(IDC_DI_CANVAS, m_canvas->width(), m_canvas->height());
}

void CDlgFnDataSetInfo::OnOK() {
    if (m_histogram)
        s_intervalCount = static_cast<CEditJUVLInt *>(GetDlgItem(IDC_DI_INTERVALS))->GetValue();
    if (m_dataset)
        m_dataset->SetName(m_datasetGrid->GetItemText(0, 1));
    RequestGraphicsRefresh();
    CDialogJUVL::OnOK();
}

} // namespace zyl
