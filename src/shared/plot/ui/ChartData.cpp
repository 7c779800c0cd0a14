#include "shared/plot/ui/ChartData.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace zyl {

void ChartData::SetSize(int subsets, int points) {
    m_points = std::max(points, 0);
    m_values.assign(static_cast<std::size_t>(std::max(subsets, 0)),
                    std::vector<double>(static_cast<std::size_t>(m_points), 0.0));
    m_x = m_values;
    m_labels.assign(static_cast<std::size_t>(m_points), std::string());
    m_colours.assign(m_values.size(), 0);
}

void ChartData::SetValue(int subset, int point, double value) {
    if (subset >= 0 && subset < GetSubsets() && point >= 0 && point < m_points)
        m_values[subset][point] = value;
}

void ChartData::SetPoint(int subset, int point, double x, double value) {
    if (subset >= 0 && subset < GetSubsets() && point >= 0 && point < m_points) {
        m_x[subset][point] = x;
        m_values[subset][point] = value;
    }
}

void ChartData::SetSubsetColor(int subset, std::uint32_t colour) {
    if (subset >= 0 && subset < GetSubsets())
        m_colours[subset] = colour;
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

void ChartData::Apply(QChart &chart) const {
    const QList<QAbstractSeries *> existing = chart.series();
    for (int subset = 0; subset < GetSubsets(); ++subset) {
        auto *line =
            subset < existing.size() ? qobject_cast<QLineSeries *>(existing.at(subset)) : nullptr;
        if (!line) {
            line = new QLineSeries;
            chart.addSeries(line);
        }
        QList<QPointF> points;
        for (int point = 0; point < m_points; ++point)
            points.append(QPointF(m_x[subset][point], m_values[subset][point]));
        line->replace(points);
        const std::uint32_t colour = m_colours[subset];
        line->setColor(
            QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff)));
    }
    for (QAbstractAxis *axis : chart.axes())
        for (QAbstractSeries *series : chart.series())
            if (!series->attachedAxes().contains(axis))
                series->attachAxis(axis);
}

} // namespace zyl
