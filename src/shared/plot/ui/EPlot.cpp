#include "shared/plot/ui/EPlot.h"

#include "Shared1/mfc/controls/ControlIds.h"

#include <QMouseEvent>
#include <QRect>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zyl {

namespace {

// How near, in pixels, the mouse must come to a point to pick it.
constexpr double kEPlotPickRadius = 6.0;

// A drag may take a point this many axis spans beyond either end of an axis.
constexpr double kEPlotDragReach = 5.0;

QXYSeries *EPlotPointSeries(const QChart &chart, int series) {
    const QList<QAbstractSeries *> all = chart.series();
    if (series < 0 || series >= all.size())
        return nullptr;
    return qobject_cast<QXYSeries *>(all.at(series));
}

// The value held within the reach of the series' value axis of that
// orientation; unchanged when the series has none.
double EPlotHoldWithinAxis(double value, QAbstractSeries &series, Qt::Orientation orientation) {
    for (QAbstractAxis *axis : series.attachedAxes()) {
        const auto *valueAxis = qobject_cast<const QValueAxis *>(axis);
        if (valueAxis && valueAxis->orientation() == orientation) {
            const double reach = kEPlotDragReach * (valueAxis->max() - valueAxis->min());
            return std::clamp(value, valueAxis->min() - reach, valueAxis->max() + reach);
        }
    }
    return value;
}

} // namespace

// The chart control: turns the left button and the moves while it is held
// into the plot's drag hooks, and writes the moves the plot accepts.
class EPlot::ChartView : public QChartView {
  public:
    ChartView(EPlot *plot, QWidget *host) : QChartView(new QChart, host), m_plot(plot) {}

    // The plot is gone; the control stays with its host.
    void Detach() {
        m_plot = nullptr;
        m_dragging = false;
    }

  protected:
    void mousePressEvent(QMouseEvent *event) override {
        if (!m_plot || event->button() != Qt::LeftButton) {
            QChartView::mousePressEvent(event);
            return;
        }
        const QPointF at = ChartPosition(*event);
        std::tie(m_series, m_point) = PointAt(at);
        m_anchor = chart()->mapToValue(at, ScaleSeries());
        m_position = m_anchor;
        bool startDrag = false;
        bool startTrace = false;
        m_plot->OnDragStart(m_series, m_point, m_anchor, startDrag, startTrace);
        m_dragging = startDrag;
    }

    void mouseMoveEvent(QMouseEvent *event) override {
        if (!m_plot || !m_dragging) {
            QChartView::mouseMoveEvent(event);
            return;
        }
        QAbstractSeries *scale = ScaleSeries();
        m_position = chart()->mapToValue(ChartPosition(*event), scale);
        if (scale)
            m_position = {EPlotHoldWithinAxis(m_position.x(), *scale, Qt::Horizontal),
                          EPlotHoldWithinAxis(m_position.y(), *scale, Qt::Vertical)};
        bool moveX = false;
        bool moveY = false;
        if (!m_plot->OnDragPoint(m_series, m_point, m_anchor, m_position, moveX, moveY))
            return;
        QXYSeries *dragged = EPlotPointSeries(*chart(), m_series);
        if (dragged && m_point >= 0 && m_point < dragged->count() && (moveX || moveY)) {
            QPointF moved = dragged->at(m_point);
            if (moveX)
                moved.setX(m_position.x());
            if (moveY)
                moved.setY(m_position.y());
            dragged->replace(m_point, moved);
        }
        viewport()->repaint();
    }

    void mouseReleaseEvent(QMouseEvent *event) override {
        if (!m_plot || !m_dragging || event->button() != Qt::LeftButton) {
            QChartView::mouseReleaseEvent(event);
            return;
        }
        m_dragging = false;
        m_plot->OnDragEnd(m_series, m_point, m_anchor, m_position);
    }

  private:
    QPointF ChartPosition(const QMouseEvent &event) const {
        return chart()->mapFromScene(mapToScene(event.position().toPoint()));
    }

    // The series whose axes turn pixels into graph values: the picked one,
    // else the first (null when the chart has none).
    QAbstractSeries *ScaleSeries() const {
        const QList<QAbstractSeries *> all = chart()->series();
        if (m_series >= 0 && m_series < all.size())
            return all.at(m_series);
        return all.isEmpty() ? nullptr : all.first();
    }

    // Series and point nearest to the chart position within the pick radius,
    // -1 and -1 when none is; of equally near points the one drawn last.
    std::pair<int, int> PointAt(const QPointF &at) const {
        std::pair<int, int> nearest{-1, -1};
        double nearestDistance = kEPlotPickRadius;
        const QList<QAbstractSeries *> all = chart()->series();
        for (int series = 0; series < all.size(); ++series) {
            const auto *points = qobject_cast<const QXYSeries *>(all.at(series));
            if (!points || !points->isVisible())
                continue;
            for (int point = 0; point < points->count(); ++point) {
                const QPointF offset =
                    chart()->mapToPosition(points->at(point), all.at(series)) - at;
                const double distance = std::hypot(offset.x(), offset.y());
                if (distance <= nearestDistance) {
                    nearestDistance = distance;
                    nearest = {series, point};
                }
            }
        }
        return nearest;
    }

    EPlot *m_plot;
    bool m_dragging = false;
    int m_series = -1;
    int m_point = -1;
    QPointF m_anchor;
    QPointF m_position;
};

// Deletes its plot when it goes, unless the plot went first.
class EPlot::OwnWindow : public QWidget {
  public:
    explicit OwnWindow(EPlot *plot) : m_plot(plot) { setAttribute(Qt::WA_DeleteOnClose); }
    ~OwnWindow() override {
        if (EPlot *plot = std::exchange(m_plot, nullptr)) {
            plot->m_window = nullptr;
            delete plot;
        }
    }
    void Release() { m_plot = nullptr; }

  private:
    EPlot *m_plot;
};

EPlot::EPlot(int /*kind*/, const char * /*title*/, int controlId, int /*windowId*/, QWidget *host) {
    AttachChart(controlId, host);
}

EPlot::EPlot(int /*kind*/, const char *name, const QRect &window, int /*flag*/)
    : m_window(new OwnWindow(this)) {
    m_window->setWindowTitle(QString::fromUtf8(name));
    m_window->setGeometry(window);
    AttachChart(0, m_window);
}

void EPlot::AttachChart(int controlId, QWidget *host) {
    if (host) {
        m_control = new ChartView(this, host);
        mfc::SetDlgCtrlID(m_control, controlId);
        if (!host->layout())
            (new QVBoxLayout(host))->setContentsMargins(0, 0, 0, 0);
        host->layout()->addWidget(m_control);
    }
    InitializeProperties();
}

EPlot::~EPlot() {
    if (m_control)
        m_control->Detach();
    if (m_window) {
        m_window->Release();
        delete m_window.data();
    }
}

QChartView *EPlot::ChartControl() const { return m_control.data(); }

QWidget *EPlot::PlotWindow() const { return m_window.data(); }

void EPlot::GetSeriesData(std::vector<std::vector<double>> &x,
                          std::vector<std::vector<double>> &y) const {
    if (!m_control)
        return;
    const QList<QAbstractSeries *> all = m_control->chart()->series();
    int pointCount = 0;
    for (QAbstractSeries *series : all)
        if (const auto *points = qobject_cast<const QXYSeries *>(series))
            pointCount = std::max(pointCount, points->count());
    if (pointCount == 0)
        return;
    const auto seriesCount = static_cast<std::size_t>(all.size());
    const auto zeros = std::vector<double>(static_cast<std::size_t>(pointCount), 0.0);
    x.assign(seriesCount, zeros);
    y.assign(seriesCount, zeros);
    for (std::size_t series = 0; series < seriesCount; ++series) {
        const auto *points = qobject_cast<const QXYSeries *>(all.at(series));
        for (int point = 0; points && point < points->count(); ++point) {
            x[series][point] = points->at(point).x();
            y[series][point] = points->at(point).y();
        }
    }
}

bool EPlot::InitializeProperties() {
    if (!m_control)
        return false;
    QChart *chart = m_control->chart();
    chart->setTitle(QString());
    for (QAbstractAxis *axis : chart->axes())
        axis->setTitleText(QString());
    chart->legend()->hide();
    return true;
}

void EPlot::SetMainTitle(const std::string &title) {
    if (m_control)
        m_control->chart()->setTitle(QString::fromStdString(title));
}

void EPlot::SetXAxisLabel(const std::string &label) { m_xAxisLabel = label; }

void EPlot::SetYAxisLabel(const std::string &label) { m_yAxisLabel = label; }

void EPlot::SetSeriesLineStyle(int series, int code) {
    if (QXYSeries *points = m_control ? EPlotPointSeries(*m_control->chart(), series) : nullptr)
        points->setPointsVisible(code == 13);
}

int EPlot::GetProperty(int code, int fallback) const {
    const auto found = m_properties.find(code);
    return found == m_properties.end() ? fallback : found->second;
}

int EPlot::GetSeriesColor(int series) const {
    const auto found = m_seriesColorCodes.find(series);
    return found == m_seriesColorCodes.end() ? -1 : found->second;
}

void EPlot::SetSeriesLabel(int series, const std::string &label) {
    if (QXYSeries *points = m_control ? EPlotPointSeries(*m_control->chart(), series) : nullptr) {
        points->setName(QString::fromStdString(label));
        m_control->chart()->legend()->show();
    }
}

void EPlot::Refresh() {
    if (!m_control)
        return;
    QChart *chart = m_control->chart();
    if (chart->axes().isEmpty())
        chart->createDefaultAxes();
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool any = false;
    for (QAbstractSeries *series : chart->series()) {
        const auto *points = qobject_cast<const QXYSeries *>(series);
        for (int i = 0; points && i < points->count(); ++i) {
            const QPointF p = points->at(i);
            xMin = any ? std::min(xMin, p.x()) : p.x();
            xMax = any ? std::max(xMax, p.x()) : p.x();
            yMin = any ? std::min(yMin, p.y()) : p.y();
            yMax = any ? std::max(yMax, p.y()) : p.y();
            any = true;
        }
    }
    if (any) {
        // A flat range still needs a span to draw.
        const double yPad = yMax > yMin ? 0.05 * (yMax - yMin) : 1.0;
        for (QAbstractAxis *axis : chart->axes(Qt::Horizontal))
            axis->setRange(xMin, xMax > xMin ? xMax : xMin + 1.0);
        for (QAbstractAxis *axis : chart->axes(Qt::Vertical))
            axis->setRange(yMin - yPad, yMax + yPad);
    }
    for (QAbstractAxis *axis : chart->axes(Qt::Horizontal))
        axis->setTitleText(QString::fromStdString(m_xAxisLabel));
    for (QAbstractAxis *axis : chart->axes(Qt::Vertical))
        axis->setTitleText(QString::fromStdString(m_yAxisLabel));
    m_control->viewport()->update();
}

void EPlot::OnDragStart(int /*series*/, int /*point*/, const QPointF & /*anchor*/, bool &startDrag,
                        bool &startTrace) {
    startDrag = false;
    startTrace = false;
}

bool EPlot::OnDragPoint(int /*series*/, int /*point*/, const QPointF & /*anchor*/,
                        const QPointF & /*position*/, bool &moveX, bool &moveY) {
    moveX = false;
    moveY = false;
    return false;
}

void EPlot::OnDragEnd(int /*series*/, int /*point*/, const QPointF & /*anchor*/,
                      const QPointF & /*position*/) {}

} // namespace zyl
