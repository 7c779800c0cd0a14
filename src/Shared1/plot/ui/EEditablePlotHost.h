#pragma once

class QPointF;

namespace plot {

// The window that hosts an editable plot: the plot finds it among the
// ancestors of its chart control and tells it, before going on, of each drag
// and pick.
class EEditablePlotHost {
  public:
    virtual ~EEditablePlotHost() = default;

    // At every mouse move of a drag: first series 0 without a position; then
    // the dragged series with the point's new position when the point belongs
    // to the plot's current series, else series 1 without a position.
    virtual void OnPlotPointMoved(int series, const QPointF *newPosition) = 0;
    // A point of the series was picked, with the mouse or at the end of a drag.
    virtual void OnPlotPointSelected(int series) = 0;
};

} // namespace plot
