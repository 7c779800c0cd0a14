#pragma once
// The pixel arithmetic of the screen-space drawing: clicks against drags,
// arrowheads and text boxes. Pixel y grows down the window.
#include "zylng/geometry/Pt.h"

#include <array>

// A drag whose corners (x0, y0, x1, y1) lie less than 3 pixels apart in x
// and in y counts as a click.
bool dpIsClickRect(const int rect[4]);
// The rubber-band box dragged from the start point: its two corners; a box
// of the start point alone when no window drags it.
void dpDragBoxFrom(const Pt2i &start, Pt2i &corner, Pt2i &end);
// The same packed as (first corner, second corner).
void dpDragBoxRect(const Pt2i &start, int rect[4]);

// The two base corners of an arrow whose tip points from the tail: the
// base `length` back from the tip, `halfWidth` to either side (left first,
// seen along the arrow with y up). False when tail and tip coincide.
bool dpArrowBaseCorners(const Pt2d &tail, const Pt2d &tip, double length, double halfWidth,
                        Pt2d &left, Pt2d &right);
// The corners (tip, one side, the other) of the filled arrowhead of a line
// from tail to head, of the size in pixels and half as wide as 0.3 times
// it, rounded half away from zero. For a position strictly between 0 and 1
// the tip moves back along the line so that the head is centred at that
// fraction; otherwise the tip is the head. False (no head) for a size not
// above 0 or a line shorter than the size.
bool dpArrowheadCorners(const Pt2i &tail, const Pt2i &head, double position, int size,
                        std::array<Pt2i, 3> &corners);
// The flow arrow of an arc: tip on the direction vertex, 20 pixels long
// back toward the midpoint and 5 pixels to each side. False when the two
// coincide.
bool dpArcArrowCorners(const Pt2d &midpoint, const Pt2d &tip, std::array<Pt2d, 3> &corners);

// The box (left, top, right, bottom) of a text of the width, height and
// descent centred on a point, and the text's origin in it.
std::array<int, 4> dpTextBoxAround(const Pt2i &point, int width, int height, int descent);
Pt2i dpTextOriginAround(const Pt2i &point, int width, int height, int descent);
