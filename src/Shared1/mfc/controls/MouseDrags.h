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

// Waits until the press at the point becomes a drag (the cursor 5 or more
// pixels away in x or y: true) or the button is let go (false). Qt learns
// the buttons from events, so the wait always handles them; without pump
// it holds the graphics window's redraws back until it ends.
bool WaitForDragStart(const Pt2i &press, int button, bool pump);
// At most 2 pixels wide and high: the tools take it as a click.
bool IsClickSizedRect(const int rect[4]);
// A box dragged from the anchor, Escape not allowed; untouched on failure.
bool DragBoxRect(const Pt2i &anchor, int rect[4]);
// Waits for a left-button press in the graphics window (its position goes
// out: true); Escape or the window losing the focus answer false. Other
// mouse and key input meanwhile is dropped, commands with a beep.
bool WaitForClick(Pt2i &point);
