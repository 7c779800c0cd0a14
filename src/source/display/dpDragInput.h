#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>

// What the interactive drags read of the mouse while they follow it: whether
// a mouse button is still down (reading it handles the waiting input) and
// the cursor in client pixels of the graphics window. The window layer
// installs the real mouse; tests script a drag. Uninstalled, no button is
// down, so a drag ends at once.
struct dpDragInput {
    std::function<bool()> isButtonDown;
    std::function<Pt2i()> cursorPosition;
};
dpDragInput &dpDragInputHooks();

bool dpIsDragButtonDown();
Pt2i dpDragCursorPosition();
