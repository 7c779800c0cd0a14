#pragma once

#include <QMdiSubWindow>

namespace zyl {

// An MDI child of the main frame that hosts one chart, known to the plot
// module by its plot id. Holds only what the frame asks of it so far.
class CPlotWindow : public QMdiSubWindow {
    Q_OBJECT
  public:
    // The chart, or null while there is none; -1 until a plot id is given.
    QWidget *GetChart() const { return m_chart; }
    int GetPlotId() const { return m_plotId; }
    void SetChart(QWidget *chart, int plotId);

  private:
    QWidget *m_chart = nullptr;
    int m_plotId = -1;
};

} // namespace zyl
