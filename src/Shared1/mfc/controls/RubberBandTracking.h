#pragma once

#include "zylng/geometry/Pt.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QEvent;
class QEventLoop;
class QWidget;
namespace zyl {
class CGraphicsWindow;
}

namespace zyl::zyl_interacts::rubber_band {

// A band's colour; drawn with XOR when each of red, green and blue is at
// least 156, else with EQUIV, so it stands out from the background it was
// taken from and a second drawing restores the pixels.
struct BandColour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
// The current graphics window's background, opaque; black without a window.
BandColour BackgroundBandColour();

// Draws a shape in window pixels (y down) onto the graphics window's front
// image with the band's logic operation, and restores the draw target and
// view mode it found.
void DrawBandStep(CGraphicsWindow &window, const BandColour &colour, float lineWidth,
                  const std::function<void()> &shape);

// One tracking run on the current graphics window: it holds the mouse and
// the keyboard on the canvas and runs a private event loop, in which the
// handler sees the canvas's events and the window's redraw requests first.
class TrackingSession : public QObject {
  public:
    // The handler answers true when it took the event.
    using Handler = std::function<bool(QObject *target, QEvent &event)>;

    explicit TrackingSession(CGraphicsWindow &window);
    ~TrackingSession() override;

    CGraphicsWindow &Window() { return m_window; }
    QWidget &Canvas() { return *m_canvas; }
    bool InClientArea(const Pt2i &point) const;

    // Returns once Finish was called or the canvas lost the focus.
    void Run(Handler handler);
    void Finish(bool aborted);
    bool Aborted() const { return m_aborted; }
    // Hands the event to the other filters and its target now.
    void PassOn(QObject *target, QEvent &event);

    // Paints, button presses, wheel turns and redraw requests may change
    // the view or the picture: a band is taken off before them and put back
    // after.
    static bool MayChangePicture(const QEvent &event);
    // The event's position in canvas pixels.
    static Pt2i EventPosition(const QEvent &event);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Hold();

    CGraphicsWindow &m_window;
    QWidget *m_canvas;
    Handler m_handler;
    bool m_passingOn = false;
    bool m_running = false;
    bool m_aborted = false;
    QEventLoop *m_loop = nullptr;
};

} // namespace zyl::zyl_interacts::rubber_band
