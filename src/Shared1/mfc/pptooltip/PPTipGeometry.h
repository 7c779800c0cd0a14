#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace zyl {

// The shape of a tip: rounded body corners, the margins around the text and
// the anchor triangle (width of its base, height, distance of a near-start
// or near-end anchor from the corner).
struct PPTipGeometry {
    int cornerWidth = 16, cornerHeight = 16;
    int marginX = 12, marginY = 12;
    int anchorWidth = 12, anchorHeight = 16, anchorOffset = 16;
};

// Directions are side × 16 + position: side 0 anchor on the body's top edge
// (body below the point), 1 bottom, 2 left, 3 right; position 0 near the
// edge's start, 1 near its end, 2 centred.
bool IsValidTipDirection(int direction);

struct PPTipPlacement {
    QSize window;      // without the shadow
    QPoint anchor;     // the anchor's apex in window coordinates
    QPoint bodyOffset; // where the body starts in the window
    int direction = 0; // the direction used
};

// Turns the direction so the tip stays on the screen and finds the anchor.
PPTipPlacement PlaceTip(int direction, const QPoint &point, const QSize &body, const QRect &screen,
                        const PPTipGeometry &geometry);
// The body's rounded rectangle joined with the anchor triangle.
QRegion MakeTipRegion(int direction, const QPoint &anchor, const QSize &window,
                      const PPTipGeometry &geometry);

} // namespace zyl
