#include "source/display/dpDragInput.h"

dpDragInput &dpDragInputHooks() {
    static dpDragInput hooks;
    return hooks;
}

bool dpIsDragButtonDown() {
    const auto &isDown = dpDragInputHooks().isButtonDown;
    return isDown && isDown();
}

Pt2i dpDragCursorPosition() {
    const auto &position = dpDragInputHooks().cursorPosition;
    return position ? position() : Pt2i{};
}
