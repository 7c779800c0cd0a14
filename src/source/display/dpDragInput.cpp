#include "source/display/dpDragInput.h"

dpDragInput &dpDragInputHooks() {
    static dpDragInput hooks;
    return hooks;
}

bool dpIsDragButtonDown() {
    const auto &isDown = dpDragInputHooks().isButtonDown;
    return isDown && isDown();
}

bool dpIsLeftButtonDown() {
    const auto &isDown = dpDragInputHooks().isLeftButtonDown;
    return isDown && isDown();
}

Pt2i dpDragCursorPosition() { return dpGetCursorPixel(Pt2i{}); }

Pt2i dpGetCursorPixel(const Pt2i &fallback) {
    const auto &position = dpDragInputHooks().cursorPosition;
    return position ? position() : fallback;
}
