#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QChart;
class QChartView;

namespace zyl {

// The data of a chart gathered before it is handed to the chart control in
// one call: subsets (series) of points, each point with an x and a value, a
// label per point and a colour per subset. Bar charts use the values and
// labels, line charts the x and values.
class ChartData {
  public:
    // Every x and value 0, every label empty, every colour black.
    void SetSize(int subsets, int points);
    int GetSubsets() const { return static_cast<int>(m_values.size()); }
    int GetPoints() const { return m_points; }
    void SetValue(int subset, int point, double value);
    void SetPoint(int subset, int point, double x, double value);
    void SetLabel(int point, const std::string &label);
    // A std::uint32_t (red in the lowest byte).
    void SetSubsetColor(int subset, std::uint32_t colour);
    // Replaces the control's series and axes: one bar set per subset over
    // the labelled points, on a value axis from 0.
    void Send(QChartView *control) const;
    // Gives the chart one line series per subset, reusing the ones it has.
    void Apply(QChart &chart) const;

  private:
    int m_points = 0;
    std::vector<std::vector<double>> m_x;
    std::vector<std::vector<double>> m_values;
    std::vector<std::uint32_t> m_colours;
    std::vector<std::string> m_labels;
};

} // namespace zyl
