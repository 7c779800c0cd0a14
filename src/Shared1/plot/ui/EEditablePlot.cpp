#include "Shared1/plot/ui/EEditablePlot.h"

#include "Shared1/plot/ui/EEditablePlotHost.h"

#include <QColor>
#include <QGuiApplication>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <algorithm>

namespace plot {

namespace {

// The colour of the marks of selected points.
const QColor kEditablePlotSelectionColor(255, 0, 0);

bool EditablePlotSelectionKeysHeld() {
    return QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
}

} // namespace

EEditablePlot::EEditablePlot(int kind, const char *title, int controlId, int windowId,
                             QWidget *host, int editableSeries)
    : EPlot(kind, title, controlId, windowId, host), m_editableSeries{editableSeries} {
    InitializeProperties();
}

void EEditablePlot::SelectPoint(int series, int point) {
    if (IsCurrentSeries(series)) {
        m_currentPoint = point;
        if (!EditablePlotSelectionKeysHeld())
            m_selection.clear();
        if (!IsPointSelected(point))
            m_selection.push_back(point);
        return;
    }
    m_currentPoint = -1;
    m_selection.clear();
    if (IsEditableSeries(series)) {
        m_currentPoint = point;
        m_selection = {point};
        m_currentSeries = series;
    }
}

void EEditablePlot::AddEditableSeries(int series) {
    if (!IsEditableSeries(series))
        m_editableSeries.push_back(series);
}

bool EEditablePlot::IsPointSelected(int point) const {
    return std::find(m_selection.begin(), m_selection.end(), point) != m_selection.end();
}

void EEditablePlot::ShowSelection() {
    QChartView *control = ChartControl();
    if (!control)
        return;
    const QList<QAbstractSeries *> all = control->chart()->series();
    for (QAbstractSeries *series : all)
        if (auto *points = qobject_cast<QXYSeries *>(series))
            points->deselectAllPoints();
    if (m_selection.empty() || m_currentSeries < 0 || m_currentSeries >= all.size())
        return;
    auto *current = qobject_cast<QXYSeries *>(all.at(m_currentSeries));
    if (!current)
        return;
    current->setSelectedColor(kEditablePlotSelectionColor);
    for (int point : m_selection)
        if (point >= 0 && point < current->count())
            current->selectPoint(point);
}

void EEditablePlot::OnDragStart(int series, int point, const QPointF & /*anchor*/, bool &startDrag,
                                bool &startTrace) {
    SelectPoint(series, point);
    TellHostPointSelected(series);
    m_pressedOnCurrentSeries = IsCurrentSeries(series);
    startDrag = true;
    startTrace = false;
}

bool EEditablePlot::OnDragPoint(int series, int point, const QPointF & /*anchor*/,
                                const QPointF &position, bool &moveX, bool &moveY) {
    TellHostPointMoved(0, nullptr);
    SelectPoint(series, point);
    moveX = false;
    if (IsCurrentSeries(series)) {
        moveY = true;
        m_moved = true;
        TellHostPointMoved(series, &position);
    } else {
        moveY = false;
        TellHostPointMoved(1, nullptr);
    }
    return true;
}

void EEditablePlot::OnDragEnd(int series, int point, const QPointF & /*anchor*/,
                              const QPointF & /*position*/) {
    if (!m_pressedOnCurrentSeries)
        return;
    SelectPoint(series, point);
    TellHostPointSelected(series);
}

bool EEditablePlot::IsEditableSeries(int series) const {
    return std::find(m_editableSeries.begin(), m_editableSeries.end(), series) !=
           m_editableSeries.end();
}

bool EEditablePlot::IsCurrentSeries(int series) const {
    return series >= 0 && series == m_currentSeries;
}

EEditablePlotHost *EEditablePlot::Host() const {
    const QChartView *control = ChartControl();
    for (QWidget *window = control ? control->parentWidget() : nullptr; window;
         window = window->parentWidget())
        if (auto *host = dynamic_cast<EEditablePlotHost *>(window))
            return host;
    return nullptr;
}

void EEditablePlot::TellHostPointMoved(int series, const QPointF *newPosition) const {
    if (EEditablePlotHost *host = Host())
        host->OnPlotPointMoved(series, newPosition);
}

void EEditablePlot::TellHostPointSelected(int series) const {
    if (EEditablePlotHost *host = Host())
        host->OnPlotPointSelected(series);
}

} // namespace plot
