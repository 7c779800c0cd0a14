#pragma once
// Fills a plot's chart as its callers do and finds where its points are
// drawn, for tests that work a plot with the mouse.
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace yvd_test {

// Fixed axes over the chart, which the series added later share.
inline void SetPlotAxes(QChart &chart, double xMin, double xMax, double yMin, double yMax) {
    auto *x = new QValueAxis;
    x->setRange(xMin, xMax);
    auto *y = new QValueAxis;
    y->setRange(yMin, yMax);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
}

inline QLineSeries *AddPlotSeries(QChart &chart, const QList<QPointF> &points) {
    auto *series = new QLineSeries;
    series->append(points);
    chart.addSeries(series);
    series->attachAxis(chart.axes(Qt::Horizontal).first());
    series->attachAxis(chart.axes(Qt::Vertical).first());
    return series;
}

// The pixel of the chart view's viewport where that value of the series lies.
inline QPoint PlotPixel(QChartView &view, const QPointF &value, QAbstractSeries *series) {
    QChart &chart = *view.chart();
    return view.mapFromScene(chart.mapToScene(chart.mapToPosition(value, series)));
}

// Presses the left button at the first pixel, moves to each of the others and
// releases it at the last, as a user drags.
inline void DragPlotMouse(QChartView &view, const QList<QPoint> &path,
                          Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, keys, path.first());
    for (const QPoint &to : path.mid(1))
        QTest::mouseMove(view.viewport(), to);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, keys, path.last());
}

} // namespace yvd_test
