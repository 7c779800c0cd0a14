#pragma once

#include "Shared1/mfc/controls/RubberBandPolyPlugin.h"
#include "Shared1/mfc/controls/RubberBandTracking.h"
#include "zylng/geometry/Pt.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <vector>

namespace zyl::zyl_interacts::rubber_band {

// A polyline entered vertex by vertex on the graphics window, with a
// floating segment to the cursor (and back to the first vertex when closed).
// A plug-in decides what each click, key and move does.
class PolyLine {
  public:
    // The action code of the previous input event.
    struct Impl {
        int previous = kPolyDoubleClick;
    };

    explicit PolyLine(bool closed);
    virtual ~PolyLine() = default;

    // An empty plug-in installs a plain base plug-in.
    void SetPlugin(std::shared_ptr<BasePolyPlugin> plugin);
    // The input loop: true when the input finished, false when it was
    // aborted (Escape while allowed, or the window lost the focus).
    bool Track(bool allowEscape);
    bool TrackFromPoint(const Pt2i &start, bool allowEscape);
    // Enters every point but the last, which stands for the click that
    // started the input, then tracks with Escape allowed.
    bool TrackWithPoints(const std::vector<Pt2i> &points);
    void GetPoints(std::vector<Pt2i> &points) const { points = this->points; }

    boost::signals2::signal<void(const Pt2i &)> moved;
    bool closed;
    bool polylineHidden = true;
    bool segmentHidden = true;
    float lineWidth = 1.0f;
    BandColour colour;
    Pt2i floatingPoint;
    Pt3d worldPoint;
    std::vector<Pt2i> points;
    std::shared_ptr<BasePolyPlugin> plugin;
    std::shared_ptr<Impl> state;

  private:
    void ShowPolyline(bool show);
    void ShowSegment(bool show);
    void ShowBoth(bool show);
    // Moves the floating point to the position as a move does.
    void MoveFloatingPoint(const Pt2i &position, int &keyFlags);
    // True when the input goes on.
    bool AskAddPoint();
    bool RemoveLastPoint();
    // Answers true when the event was taken.
    bool Handle(TrackingSession &session, QObject *target, QEvent &event, int &keyFlags,
                bool allowEscape);
    void EndKeys(TrackingSession &session, int keyFlags);

    CGraphicsWindow *m_window = nullptr;
};

// Enters a polyline from the given points (the last one the click that
// started it); on success the points become the entered vertices and 1 is
// answered, on abort 0 and the points stay.
int TrackPolyline(std::vector<Pt2i> &points, bool closed);

} // namespace zyl::zyl_interacts::rubber_band
