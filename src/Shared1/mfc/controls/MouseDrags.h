#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl::mfc {

// The cursor in client pixels of the main frame (when either frame output is
// given) and of the graphics window (always, when given). Returns 0.
int GetCursorClientPos(int *frameX, int *frameY, int *viewX, int *viewY);
// Button 2 the middle, 3 the right, any other the left logical button; with
// pump, every waiting event is handled first.
bool IsMouseButtonDown(int button, bool pump);

} // namespace zyl::mfc

// The mouse tools' drags. Rectangles are (left, top, right, bottom) in
// client pixels of the graphics window.

// At most 2 pixels wide and high: the tools take it as a click.
bool IsClickSizedRect(const int rect[4]);
// A box dragged from the anchor, Escape not allowed; untouched on failure.
bool DragBoxRect(const Pt2i &anchor, int rect[4]);
