#pragma once

#include <QPointF>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

class QChartView;
class QRect;
class QWidget;

namespace zyl {

// A plot: one chart control (a Qt Charts view) shown in a host window. Its
// series are numbered in the chart's order; the caller fills them through the
// chart of ChartControl(). A left button press, the mouse moves while it is
// held and its release reach the drag hooks below, with positions in graph
// units.
class EPlot {
  public:
    // kind: 300 for bar plots, 304 for the others. The chart is made in the
    // host with the control id (a dialog item id); title and window id name
    // the window of a plot shown in one of its own, which a plot in a host
    // does not use. Without a host the plot has no chart control.
    EPlot(int kind, const char *title, int controlId, int windowId, QWidget *host);
    // A plot in a window of its own, titled name and placed at window. The
    // window owns the plot from then on: closing it deletes the plot.
    EPlot(int kind, const char *name, const QRect &window, int flag);
    virtual ~EPlot();
    EPlot(const EPlot &) = delete;
    EPlot &operator=(const EPlot &) = delete;

    // Null when the plot has none, or when its host has destroyed it.
    QChartView *ChartControl() const;
    // The plot's own window; null for a plot in a host.
    QWidget *PlotWindow() const;

    // One vector per series, each with the chart's number of points (the
    // most any series holds; a shorter series is padded with zeros). Both are
    // left unchanged when the chart holds no point.
    virtual void GetSeriesData(std::vector<std::vector<double>> &x,
                               std::vector<std::vector<double>> &y) const;

    // Empty titles and no legend; false when the plot has no chart control.
    virtual bool InitializeProperties();
    // Line style codes: 13 draws the series' points as well as its line
    // (points the user can pick), any other code the line alone.
    void SetSeriesLineStyle(int series, int code);
    // Display properties of the chart control by code, and each series'
    // second style code: the chart gives them no look of its own yet, so the
    // plot keeps them for its display options (-1 or the fallback when not
    // set).
    void SetProperty(int code, int value) { m_properties[code] = value; }
    int GetProperty(int code, int fallback) const;
    void SetSeriesColor(int series, int code) { m_seriesColorCodes[series] = code; }
    int GetSeriesColor(int series) const;
    // The series' legend entry; the legend shows once a series has one.
    void SetSeriesLabel(int series, const std::string &label);
    // Titles of the chart and its axes; the axis titles reach the axes the
    // chart holds at the next Refresh.
    void SetMainTitle(const std::string &title);
    void SetXAxisLabel(const std::string &label);
    void SetYAxisLabel(const std::string &label);
    // Fits the axes to every series' points, puts the titles on and
    // repaints.
    void Refresh();

  protected:
    // The left button goes down at anchor, on a point of a series or, with
    // series and point -1, beside every point. startDrag asks for the mouse
    // to be followed until the button is released; startTrace is the answer
    // of plots that trace a line from the anchor, which this chart does not.
    virtual void OnDragStart(int series, int point, const QPointF &anchor, bool &startDrag,
                             bool &startTrace);
    // Every mouse move while a drag lasts: position is the mouse, held within
    // each axis's range widened on both sides by five times its span. When
    // the answer is true, position's x (moveX) and y (moveY) are written into
    // that point of that series and the chart is repainted at once.
    virtual bool OnDragPoint(int series, int point, const QPointF &anchor, const QPointF &position,
                             bool &moveX, bool &moveY);
    // The button is released after a drag began.
    virtual void OnDragEnd(int series, int point, const QPointF &anchor, const QPointF &position);

  private:
    class ChartView;
    class OwnWindow;
    void AttachChart(int controlId, QWidget *host);

    QPointer<ChartView> m_control;
    QPointer<OwnWindow> m_window;
    std::string m_xAxisLabel;
    std::string m_yAxisLabel;
    std::map<int, int> m_properties;
    std::map<int, int> m_seriesColorCodes;
};

} // namespace zyl
