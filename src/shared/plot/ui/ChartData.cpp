#include "shared/plot/ui/ChartData.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace zyl {

void ChartData::SetSize(int subsets, int points) {
    m_points = std::max(points, 0);
    m_values.assign(static_cast<std::size_t>(std::max(subsets, 0)),
                    std::vector<double>(static_cast<std::size_t>(m_points), 0.0));
    m_labels.assign(static_cast<std::size_t>(m_points), std::string());
}

void ChartData::SetValue(int subset, int point, double value) {
    if (subset >= 0 && subset < GetSubsets() && point >= 0 && point < m_points)
        m_values[subset][point] = value;
}

void ChartData::SetLabel(int point, const std::string &label) {
    if (point >= 0 && point < m_points)
        m_labels[point] = label;
}

void ChartData::Send(QChartView *control) const {
    if (!control)
        return;
    QChart *chart = control->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    auto *series = new QBarSeries;
    double highest = 0;
    for (const std::vector<double> &subset : m_values) {
        auto *bars = new QBarSet(QString());
        for (const double value : subset) {
            bars->append(value);
            highest = std::max(highest, value);
        }
        series->append(bars);
    }
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    for (const std::string &label : m_labels)
        categories->append(QString::fromStdString(label));
    auto *values = new QValueAxis;
    values->setRange(0, highest > 0 ? highest : 1);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
}

} // namespace zyl
