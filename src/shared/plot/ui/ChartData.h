#pragma once

#include <string>
#include <vector>

class QChartView;

namespace zyl {

// The data of a chart gathered before it is handed to the chart control in
// one call: subsets (series) of points, each point with a value, and a label
// per point. Holds what bar charts use so far.
class ChartData {
  public:
    // Every value 0 and every label empty.
    void SetSize(int subsets, int points);
    int GetSubsets() const { return static_cast<int>(m_values.size()); }
    int GetPoints() const { return m_points; }
    void SetValue(int subset, int point, double value);
    void SetLabel(int point, const std::string &label);
    // Replaces the control's series and axes: one bar set per subset over
    // the labelled points, on a value axis from 0.
    void Send(QChartView *control) const;

  private:
    int m_points = 0;
    std::vector<std::vector<double>> m_values;
    std::vector<std::string> m_labels;
};

} // namespace zyl
