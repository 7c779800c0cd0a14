#include "Shared1/mfc/controls/PlotWindow.h"

namespace zyl {

void CPlotWindow::SetChart(QWidget *chart, int plotId) {
    m_chart = chart;
    m_plotId = plotId;
    setWidget(chart);
}

} // namespace zyl
