#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "shared/plot/ui/EPlotBar.h"

#include <memory>
#include <string>
#include <vector>

class functionrec;

namespace zyl {

class CSpreadSheetJUVL;

// The histogram of the dataset information dialog.
class EPlotHistogram : public EPlotBar {
  public:
    using EPlotBar::EPlotBar;
};

// One dataset's properties, the statistics of its active time step and a
// histogram of its values; the name can be changed and the values opened
// in the value editor.
class CDlgFnDataSetInfo : public CDialogJUVL {
  public:
    // Kind 1000 scalar, 2000 vector.
    CDlgFnDataSetInfo(functionrec *dataset, int kind, int valueCount, int flagCount,
                      QWidget *parent = nullptr);
    ~CDlgFnDataSetInfo() override;

    functionrec *GetDataSet() const { return m_dataset; }
    bool FillStatistics();
    void ComputeHistogram();
    void SendHistogramToChart();
    // The histogram is rebuilt whenever its canvas is drawn.
    void OnCanvasDraw(int controlId, int width, int height) override;
    EPlotHistogram *Histogram() const { return m_histogram.get(); }

    // Kept while the program runs; taken by each new dialog, stored by OK.
    static int s_intervalCount;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void OnEditValues();
    void SetValueCell(CSpreadSheetJUVL *sheet, int row, double value);

    functionrec *m_dataset;
    int m_kind;
    int m_valueCount;
    int m_flagCount;
    std::string m_name;
    bool m_editable = false;
    int m_intervalCount = 0;
    std::vector<double> m_edges;
    std::vector<double> m_counts;
    std::unique_ptr<EPlotHistogram> m_histogram;
    CSpreadSheetJUVL *m_datasetGrid = nullptr;
    CSpreadSheetJUVL *m_stepGrid = nullptr;
    QWidget *m_canvas = nullptr;
};

} // namespace zyl
