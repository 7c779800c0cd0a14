#pragma once

#include "Shared1/mfc/controls/RubberBandTracking.h"
#include "zylng/geometry/Pt.h"

#include <boost/signals2/signal.hpp>

#include <functional>

namespace zyl::zyl_interacts::rubber_band {

// A shape from a fixed anchor to the cursor, drawn onto the graphics
// window's front image until a mouse button that was down at the start is
// released. Moving costs two drawings, no scene redraw.
class AnchoredBand {
  public:
    virtual ~AnchoredBand() = default;

    // Follows the cursor until the release; false when no button was down at
    // the start, when Escape was pressed while allowed or when the window
    // lost the focus.
    bool Track(bool allowEscape);

    boost::signals2::signal<void(const Pt2i &)> moved;
    bool hidden = true;
    bool left = false, middle = false, right = false;
    float lineWidth = 1.0f;
    BandColour colour;
    Pt2i anchor;
    Pt2i tip;
    Pt2i drawnTip;

  protected:
    // The shape from the anchor to a tip, in window pixels.
    using ShapeDrawer = std::function<void(const Pt2i &anchor, const Pt2i &tip)>;
    AnchoredBand(const Pt2i &start, ShapeDrawer drawShape);

  private:
    void Toggle(CGraphicsWindow &window, const Pt2i &at);
    bool Handle(TrackingSession &session, QObject *target, QEvent &event, bool allowEscape);

    ShapeDrawer m_drawShape;
};

// An arrow from the anchor to the cursor; longer than 15 pixels it has a
// head.
class Arrow : public AnchoredBand {
  public:
    explicit Arrow(const Pt2i &start);

    bool drawHead = true;
};

// A rectangle from the anchor corner to the cursor.
class Box : public AnchoredBand {
  public:
    explicit Box(const Pt2i &start);
};

// On success the end receives the release position; otherwise neither point
// changes.
bool DragArrow(Pt2i &start, Pt2i &end, bool allowEscape);
// On success the corners become (smaller x, smaller y) and (larger x, larger
// y) of the start and the release position; otherwise neither changes.
bool DragBox(Pt2i &first, Pt2i &second, bool allowEscape);

} // namespace zyl::zyl_interacts::rubber_band
