#include "Shared1/mfc/controls/ChartData.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include <algorithm>

namespace zyl {

ChartData::ChartData(int a_seriesCount, int a_pointCount)
    : m_series(std::size_t(std::max(a_seriesCount, 0))) {
    for (Series &series : m_series) {
        series.x.assign(std::size_t(std::max(a_pointCount, 0)), 0.0);
        series.value.assign(series.x.size(), 0.0);
    }
}

void ChartData::SetPoint(int a_series, int a_point, double a_x, double a_value) {
    if (a_series < 0 || a_series >= int(m_series.size()) || a_point < 0 ||
        a_point >= int(m_series[a_series].x.size()))
        return;
    m_series[a_series].x[a_point] = a_x;
    m_series[a_series].value[a_point] = a_value;
}

void ChartData::SetSubsetColor(int a_series, std::uint32_t a_colour) {
    if (a_series >= 0 && a_series < int(m_series.size()))
        m_series[a_series].colour = a_colour;
}

void ChartData::Apply(QChart &a_chart) const {
    QList<QAbstractSeries *> existing = a_chart.series();
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        auto *line =
            int(i) < existing.size() ? qobject_cast<QLineSeries *>(existing.at(int(i))) : nullptr;
        if (!line) {
            line = new QLineSeries;
            a_chart.addSeries(line);
        }
        QList<QPointF> points;
        for (std::size_t p = 0; p < m_series[i].x.size(); ++p)
            points.append(QPointF(m_series[i].x[p], m_series[i].value[p]));
        line->replace(points);
        const std::uint32_t colour = m_series[i].colour;
        line->setColor(
            QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff)));
    }
    for (QAbstractAxis *axis : a_chart.axes())
        for (QAbstractSeries *series : a_chart.series())
            if (!series->attachedAxes().contains(axis))
                series->attachAxis(axis);
}

} // namespace zyl
