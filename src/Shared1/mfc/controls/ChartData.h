#pragma once
// The points and colours of a plot's line series, gathered before they are
// handed to the chart in one go.
#include <cstdint>

#include <vector>

class QChart;

namespace zyl {

class ChartData {
  public:
    ChartData(int a_seriesCount, int a_pointCount);

    void SetPoint(int a_series, int a_point, double a_x, double a_value);
    // A std::uint32_t (red in the lowest byte).
    void SetSubsetColor(int a_series, std::uint32_t a_colour);
    // Gives the chart one line series per series here, reusing the ones it has.
    void Apply(QChart &a_chart) const;

  private:
    struct Series {
        std::vector<double> x;
        std::vector<double> value;
        std::uint32_t colour = 0;
    };
    std::vector<Series> m_series;
};

} // namespace zyl
