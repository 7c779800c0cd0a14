#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>

// What the interactive drags read of the mouse while they follow it, without
// handling events: whether a mouse button (or the left one) is still down
// (reading it handles the waiting input) and the cursor in device pixels of
// the graphics window's canvas (y down). The window layer installs the real
// mouse; tests script a drag. Uninstalled, no button is down, so a drag ends
// at once.
struct dpDragInput {
    std::function<bool()> isButtonDown;
    std::function<bool()> isLeftButtonDown;
    std::function<Pt2i()> cursorPosition;
};
dpDragInput &dpDragInputHooks();

bool dpIsDragButtonDown();
bool dpIsLeftButtonDown();
Pt2i dpDragCursorPosition();
// The cursor, or the fallback when no cursor is installed.
Pt2i dpGetCursorPixel(const Pt2i &fallback);
