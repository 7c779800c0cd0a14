#pragma once

#include "shared/plot/ui/EPlot.h"

#include <vector>

namespace plot {

class EEditablePlotHost;

// A plot whose points the user picks and drags up or down. Only points of
// the editable series can be selected; the selection belongs to one of them,
// the current series, and the host (EEditablePlotHost) hears of every pick
// and drag.
class EEditablePlot : public zyl::EPlot {
  public:
    EEditablePlot(int kind, const char *title, int controlId, int windowId, QWidget *host,
                  int editableSeries);

    // Picks a point, as a click on it does: a point of the current series
    // replaces the selection, or joins it while Shift or Ctrl is held; a
    // point of another editable series makes that series current with the
    // point alone selected; any other pick clears the selection.
    void SelectPoint(int series, int point);
    void AddEditableSeries(int series);
    bool IsPointSelected(int point) const;
    // The last picked point of the current series, -1 for none.
    int CurrentPoint() const { return m_currentPoint; }
    // Whether a point of the current series has been dragged.
    bool Moved() const { return m_moved; }
    // The host has taken the dragged point's new value.
    void ClearMoved() { m_moved = false; }

    // Marks the selected points of the current series on the chart.
    virtual void ShowSelection();

  protected:
    void OnDragStart(int series, int point, const QPointF &anchor, bool &startDrag,
                     bool &startTrace) override;
    bool OnDragPoint(int series, int point, const QPointF &anchor, const QPointF &position,
                     bool &moveX, bool &moveY) override;
    void OnDragEnd(int series, int point, const QPointF &anchor, const QPointF &position) override;

  private:
    bool IsEditableSeries(int series) const;
    bool IsCurrentSeries(int series) const;
    EEditablePlotHost *Host() const;
    void TellHostPointMoved(int series, const QPointF *newPosition) const;
    void TellHostPointSelected(int series) const;

    int m_currentPoint = -1;
    // Points of the current series in the order picked, without repeats.
    std::vector<int> m_selection;
    bool m_moved = false;
    // Whether the last press fell on a point of the current series; only
    // then does its release pick the point again.
    bool m_pressedOnCurrentSeries = false;
    std::vector<int> m_editableSeries;
    // The editable series of the last such pick, -1 until there is one.
    int m_currentSeries = -1;
};

} // namespace plot
